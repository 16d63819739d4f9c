// Fades and the press lock around a screen switch: the press delay, the fade to black, the
// action on black, and the fade back out.

#include "core/screen_codes.h"
#include "tests/ui/screen_fixture.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

using test::b_test_lead;
using Fade = test::ScreenTest;

int flashes(const Game& g)
{
    return g.count(kind_of<controller_flash>());
}

const controller_flash* the_flash(const Game& g)
{
    return static_cast<const controller_flash*>(g.first(kind_of<controller_flash>()));
}

TEST_F(Fade, AButtonActsAfterItsDelayThenOnBlackAndTheNextShowFadesOut)
{
    auto& b = element<b_test_lead>(screen_main);
    // Showing the next screen from the action on black is what turns the fade to black into a fade
    // out.
    b.on_black = [](b_test_lead& self) { sc_ui_show(self.game(), screen_pause); };
    sc_ui_show(*g, screen_main);
    g->step();
    // The switch took the lock, and the press below would wait if it were still held.
    ASSERT_FALSE(g->button_pressed);

    const long pressed_at = g->step_count();
    b.click = true;
    g->step();
    EXPECT_TRUE(b.pressed_down);
    EXPECT_TRUE(g->button_pressed);
    test::steps(*g, 15);
    ASSERT_EQ(b.acted.size(), 1u);
    // The first number tells which moment called the button, 0 for the end of its delay and 1 for
    // the black screen. The second is the step it happened in.
    EXPECT_EQ(b.acted[0], (b_test_lead::Act{0, pressed_at + 15}));
    EXPECT_TRUE(g->button_pressed) << "the fade to black holds the lock again";
    EXPECT_EQ(flashes(*g), 1);

    // The step that ended the delay was also the fade's first, so 7 more make its 8th. Black is
    // reached with the lock already free, and the action waits for one step more.
    test::steps(*g, 7);
    EXPECT_EQ(the_flash(*g)->status, none) << "opaque in its 8th step";
    EXPECT_DOUBLE_EQ(the_flash(*g)->_alpha, 1);
    EXPECT_FALSE(g->button_pressed);
    ASSERT_EQ(b.acted.size(), 1u);

    g->step();
    ASSERT_EQ(b.acted.size(), 2u);
    EXPECT_EQ(b.acted[1], (b_test_lead::Act{1, pressed_at + 23}));
    EXPECT_FALSE(b.active);
    ASSERT_EQ(flashes(*g), 1);
    EXPECT_EQ(the_flash(*g)->status, flash_off);
    // The fade out began in the step of the switch. With these 6 it has run 7 steps, and the next
    // one is its last.
    test::steps(*g, 6);
    EXPECT_EQ(flashes(*g), 1);
    g->step();
    EXPECT_EQ(flashes(*g), 0) << "gone after 8 steps of fading out";
}

TEST_F(Fade, TheHitFlashLasts74Steps)
{
    sc_flash_hit(*g);
    EXPECT_EQ(the_flash(*g)->color, c_white);
    // One step short of its end, to show that the flash lasts no less than its length.
    test::steps(*g, 73);
    EXPECT_EQ(flashes(*g), 1);
    g->step();
    EXPECT_EQ(flashes(*g), 0);
}

TEST_F(Fade, ASwitchDuringAnyFadeGivesOneBlackFadeOutFromFullBlack)
{
    sc_flash_hit(*g);
    auto& b = element<b_test_lead>(screen_main);
    sc_flash_on(b, 1);
    // A fade to black needs 8 steps, so after 3 it is not yet opaque. The full alpha below
    // therefore comes from the switch and not from the fade's own progress.
    test::steps(*g, 3);
    sc_ui_show(*g, screen_none);
    ASSERT_EQ(flashes(*g), 1);
    EXPECT_EQ(the_flash(*g)->status, flash_off);
    EXPECT_EQ(the_flash(*g)->color, 0u);
    EXPECT_DOUBLE_EQ(the_flash(*g)->_alpha, 1);
}

TEST_F(Fade, AShowWithoutAnyFadeMakesNone)
{
    sc_ui_show(*g, screen_main);
    EXPECT_EQ(flashes(*g), 0);
}

TEST_F(Fade, AFadeWhoseAskerIsGoneRunsToItsEndWithoutActing)
{
    auto& b = element<b_test_lead>(screen_main);
    sc_flash_on(b, 1);
    // Destroys the button that asked for the fade, while the fade itself lives on.
    sc_ui_clear(*g, screen_main);
    // Time enough to reach black and turn back by itself. Without that turn the window would stay
    // black, as no screen switch comes to lift it.
    test::steps(*g, 8);
    ASSERT_EQ(flashes(*g), 1);
    EXPECT_EQ(the_flash(*g)->status, flash_off) << "black, with no one to show what follows";
    EXPECT_FALSE(g->button_pressed);
    test::steps(*g, 8);
    EXPECT_EQ(flashes(*g), 0) << "faded back out";
}

TEST_F(Fade, AKeyHeldThroughASwitchPressesNothingOnTheNextScreen)
{
    auto& first = element<b_test_lead>(screen_main);
    auto& next = element<b_test_lead>(screen_pause);
    first.key = next.key = 8;
    first.on_black = [](b_test_lead& self) { sc_ui_show(self.game(), screen_pause); };
    sc_ui_show(*g, screen_main);
    g->step();
    g->input.key_down(8);
    // The switch comes in about the 24th step, which leaves some 36 for the second button. A press
    // there needs only 16 to act, so a wrong one would have shown by the end.
    test::steps(*g, 60);
    ASSERT_EQ(first.acted.size(), 2u) << "the held key pressed the first screen's button";
    EXPECT_TRUE(next.active);
    EXPECT_TRUE(next.acted.empty()) << "and not the next one's, shown while it was held";
    g->input.key_up(8);
    // A step with the key up has to pass, or the next key down would be the same hold going on.
    g->step();
    g->input.key_down(8);
    // One step for the press and 15 for the delay.
    test::steps(*g, 16);
    EXPECT_EQ(next.acted.size(), 1u) << "a fresh press after the switch counts";
}

TEST_F(Fade, OnlyTheButtonHoldingTheLockFreesItWhenItGoes)
{
    auto& other = element<b_test_lead>(screen_pause);
    auto& b = element<b_test_lead>(screen_main, 100, 100);
    // Down before the switch and at the place of the button it reveals. It is not lifted again, so
    // the lock the switch took stays held.
    g->input.finger_down(0, 100, 100);
    sc_ui_show(*g, screen_main);
    test::steps(*g, 3);
    ASSERT_TRUE(g->button_pressed) << "the finger that made the switch";
    // This button lies on a screen that is not shown and does not hold the lock, so destroying it
    // must leave the lock alone.
    sc_ui_clear(*g, screen_pause);
    EXPECT_FALSE(g->exists(other.id()));
    test::steps(*g, 30);
    EXPECT_TRUE(g->button_pressed);
    EXPECT_FALSE(b.pressed) << "the held finger presses nothing on the new screen";
    EXPECT_TRUE(b.acted.empty());
}

// A button of the shown main screen pressed, in its delay.
void press_in_delay(Game& g, b_test_lead& b)
{
    sc_ui_show(g, screen_main);
    g.step();
    b.click = true;
    g.step();
    // A failure here ends only this helper, and the calling test would go on.
    ASSERT_TRUE(g.button_pressed);
}

TEST_F(Fade, ARoomChangeInAButtonsDelayFreesTheLock)
{
    add_room("room_other");
    press_in_delay(*g, element<b_test_lead>(screen_main));
    ASSERT_TRUE(g->enter_room("room_other"));
    // The old room's button goes with its room, and by the end of this step the lock it held must
    // be free.
    g->step();
    EXPECT_FALSE(g->button_pressed);
}

TEST_F(Fade, ClearingAScreenInItsButtonsDelayFreesTheLockAndTheActionNeverComes)
{
    press_in_delay(*g, element<b_test_lead>(screen_main));
    sc_ui_clear(*g, screen_main);
    // Checked without a step: clearing the screen frees the lock at once.
    EXPECT_FALSE(g->button_pressed);
    // Twice the delay of 15, so a pending action would have started its fade by now.
    test::steps(*g, 30);
    EXPECT_EQ(flashes(*g), 0);
}

} // namespace
} // namespace qx3
