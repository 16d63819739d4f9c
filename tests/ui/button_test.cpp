// The button base: the three press flags, the press lock of single-touch buttons, the delay,
// the locked press and the bounce.

#include "core/screen_codes.h"
#include "tests/hearing.h"
#include "tests/ui/screen_fixture.h"
#include "ui/b_back.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

using test::b_test_lead;
using Buttons = test::ScreenTest;

// Shows `code` and steps once, so the switch's lock is gone.
void show(Game& g, int code)
{
    sc_ui_show(g, code);
    g.step();
}

void backdrop(Game& g, int code, Color c)
{
    auto& b = g.create<st_ui_background>(0, 0);
    b.ui_type = code;
    b.color = c;
}

// The button's screen is not shown here, so the click is left unread rather than dropped.
TEST_F(Buttons, AnOffButtonReadsNothing)
{
    auto& b = element<b_test_lead>(screen_main);
    b.click = true;
    test::steps(*g, 3);
    EXPECT_FALSE(b.pressed);
    EXPECT_TRUE(b.click);
}

TEST_F(Buttons, ASingleTouchButtonKeepsItsFlagsThroughItsOwnDelay)
{
    auto& b = element<b_test_lead>(screen_main);
    show(*g, screen_main);
    b.click = true;
    g->step();
    // The step above is the press itself. The flags are checked before each of the 15 steps that
    // follow, and the action comes in the last of them, so pressed_down lasts the whole delay and
    // not just one step.
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(b.pressed && b.pressed_down) << "step " << i;
        g->step();
    }
    ASSERT_EQ(b.acted.size(), 1u);
    EXPECT_TRUE(b.pressed) << "the fade holds the lock, so the flags stay frozen";
}

TEST_F(Buttons, WhileTheLockIsHeldASingleTouchButtonWaitsAndAControlDoesNot)
{
    auto& single = element<b_test_lead>(screen_main);
    auto& many = element<button>(screen_main);
    // Several touches and no delay make this a control: it neither waits for the lock nor takes
    // it.
    many.multi_touch = 3;
    many.button_timer = 0;
    show(*g, screen_main);
    // Taken by hand, as if another button were in its delay.
    g->button_pressed = true;
    single.click = many.click = true;
    g->step();
    EXPECT_FALSE(single.pressed);
    EXPECT_TRUE(single.click) << "kept for when the lock is free";
    EXPECT_TRUE(many.pressed_down);
    EXPECT_EQ(many.timer[0], -1) << "no delay, no lock";
    // Only the lock changes here. The single-touch button now uses the click it kept, while the
    // control, whose click was used up a step ago, reports its release.
    g->button_pressed = false;
    g->step();
    EXPECT_TRUE(single.pressed_down);
    EXPECT_FALSE(many.pressed);
    EXPECT_TRUE(many.pressed_up);
}

TEST_F(Buttons, ALockedButtonRunsItsDelayWithoutBouncing)
{
    auto& b = element<b_test_lead>(screen_main);
    b.locked = true;
    show(*g, screen_main);
    b.click = true;
    g->step();
    EXPECT_TRUE(g->button_pressed);
    EXPECT_FALSE(b.bounce.running());
    // With the press step already run, these 15 bring the delay to its end, so a locked button
    // still acts, with timer 0.
    test::steps(*g, 15);
    ASSERT_FALSE(b.acted.empty());
    EXPECT_EQ(b.acted[0].timer, 0);
}

TEST_F(Buttons, APressPlaysTheButtonsSoundOrTheLockSoundOnce)
{
    struct Case {
        const char *sound, *sound_lock;
        bool locked;
        long played;
    };
    // Whether the button is locked picks one of the two sounds. In the second and fourth cases the
    // other field names something, and it must not be heard instead.
    for (auto c : {Case{"snd_click_1", "snd_click_3_lock", false, 1}, Case{"", "x", false, 0},
                   Case{"", "snd_click_3_lock", true, 1}, Case{"snd_click_1", "", true, 0}}) {
        auto& b = element<b_test_lead>(screen_main);
        b.sound = c.sound;
        b.sound_lock = c.sound_lock;
        b.locked = c.locked;
        show(*g, screen_main);
        // Listening starts afresh in each round and after the screen is up, so the counts hold
        // this press alone.
        const AudioRecorder& heard = test::listen(*g);
        b.click = true;
        test::steps(*g, 15);
        const std::string sound = c.locked ? c.sound_lock : c.sound;
        // The total catches an extra sound of another name, and the count by name below catches a
        // wrong one.
        EXPECT_EQ(static_cast<long>(heard.heard().size()), c.played)
            << c.sound << " locked " << c.locked;
        EXPECT_EQ(heard.count(sound), c.played) << c.sound << " locked " << c.locked;
        // All rounds share one game, so this button has to go before the next round makes its own.
        g->destroy(b);
    }
}

TEST_F(Buttons, ThePressBounceDipsAndComesBackToTheStartHeight)
{
    auto& b = element<button>(screen_main, 200, 300);
    show(*g, screen_main);
    // Moved off its start height before the press, so the checks can tell a bounce measured from
    // 300 from one measured from wherever the button happens to be.
    b.y = 290;
    b.click = true;
    g->step();
    ASSERT_TRUE(b.bounce.running());
    EXPECT_GT(b.y, 300) << "dips from its start height";
    // The limit makes a bounce that does not end fail the check below instead of hanging the test.
    for (int i = 0; i < 30 && b.bounce.running(); ++i)
        g->step();
    EXPECT_FALSE(b.bounce.running());
    EXPECT_DOUBLE_EQ(b.y, 300);
    EXPECT_DOUBLE_EQ(b.x, 200);
}

TEST_F(Buttons, AButtonWithoutBounceSpeedStaysPut)
{
    auto& b = element<button>(screen_main, 200, 300);
    b.path_speed = 0;
    show(*g, screen_main);
    b.click = true;
    g->step();
    EXPECT_FALSE(b.bounce.running());
    EXPECT_DOUBLE_EQ(b.y, 300);
}

TEST_F(Buttons, AListItemIsPressedOnlyThroughItsList)
{
    auto& item = element<button>(screen_main);
    // Makes the button an item of a list. It can still be pressed, but its flags then fall without
    // a release being reported.
    item.scroll = 12345;
    show(*g, screen_main);
    item.click = true;
    g->step();
    EXPECT_TRUE(item.pressed_down);
    test::steps(*g, 15);
    EXPECT_FALSE(item.pressed);
    EXPECT_FALSE(item.pressed_up) << "an item's release is its list's business";
}

TEST_F(Buttons, TheBackButtonTakesItsScreensLastPatternColour)
{
    struct Case {
        std::vector<Color> own, other;
        Color tint;
    };
    // The second case tells three rules apart: the first colour of the screen would give 11, the
    // last one made in the whole game 33, and the last of its own screen 22.
    for (const auto& [own, other, tint] :
         {Case{{}, {}, c_white}, Case{{11, 22}, {33}, 22}, Case{{}, {33}, c_white}}) {
        // A new game for each case, so no backdrop of an earlier case can lend its colour.
        auto game = test::fresh_game();
        for (Color c : own)
            backdrop(*game, screen_shop_hero, c);
        for (Color c : other)
            backdrop(*game, screen_main, c);
        game->ui_tag = screen_shop_hero;
        auto& back = game->create<b_back>(0, 0);
        back.ui_type = screen_shop_hero;
        game->step();
        EXPECT_EQ(back.tint, tint);
    }
}

TEST_F(Buttons, TheBackButtonReturnsBehindAFadeAndUnpausesThePlayingScreen)
{
    auto& playing = element<button>(screen_control);
    auto& back = element<b_back>(screen_pause);
    back.ui_return = screen_control;
    g->pause = true;
    show(*g, screen_pause);
    EXPECT_EQ(back.key, 8);
    back.click = true;
    // The press takes the first step, the delay ends in the 16th and the action on black comes in
    // the 24th. After these 23 the pause and the old screen must still stand, and the single step
    // below changes both.
    test::steps(*g, 15 + 8);
    EXPECT_TRUE(g->pause);
    EXPECT_FALSE(playing.active);
    g->step();
    EXPECT_FALSE(g->pause);
    EXPECT_TRUE(playing.active);
    EXPECT_FALSE(back.active);
    EXPECT_EQ(total->ui_type, screen_control);
}

} // namespace
} // namespace qx3
