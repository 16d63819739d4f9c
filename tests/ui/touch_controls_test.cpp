// The touch controls driving the hero: several fingers at once, their keys, a finger sliding
// from one control to the next, and the flags while the controls are off or gone.

#include "tests/ui/screen_fixture.h"
#include "ui/control_pause.h"
#include "ui/generic_stickers.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {
namespace {

class TouchControls : public test::ControlsTest {
protected:
    void playing_screen()
    {
        left = &element<control_left>(screen_control);
        right = &element<control_right>(screen_control);
        jump = &element<control_jump>(screen_control);
        sc_resize_controls(*g);
        sc_ui_show(*g, screen_control);
    }
    actor& hero() { return g->create<actor>(400, 300); }
    void down(long finger, const Instance& on) { g->input.finger_down(finger, on.x, on.y); }

    control_left* left = nullptr;
    control_right* right = nullptr;
    control_jump* jump = nullptr;
};

TEST_F(TouchControls, MoveAndJumpHeldTogetherGiveTheHeroBothFlagsInOneStep)
{
    auto& h = hero();
    playing_screen();
    down(1, *left);
    down(2, *jump);
    g->step();
    EXPECT_TRUE(h._control_left && h._control_left_down);
    EXPECT_TRUE(h._control_jump && h._control_jump_down);
    EXPECT_FALSE(h._control_right);
    g->step();
    EXPECT_TRUE(h._control_left && h._control_jump);
    EXPECT_FALSE(h._control_left_down || h._control_jump_down);
    g->input.finger_up(1);
    g->step();
    EXPECT_FALSE(h._control_left);
    EXPECT_TRUE(h._control_jump);
}

TEST_F(TouchControls, TheControlsKeysDriveTheSameFlags)
{
    auto& h = hero();
    playing_screen();
    struct Case {
        int key;
        bool Entity::*held;
    };
    for (auto [key, held] : {Case{37, &Entity::_control_left}, Case{39, &Entity::_control_right},
                             Case{38, &Entity::_control_jump}}) {
        g->input.key_down(key);
        g->step();
        EXPECT_TRUE(h.*held) << "key " << key;
        g->input.key_up(key);
        g->step();
        EXPECT_FALSE(h.*held) << "key " << key;
    }
}

TEST_F(TouchControls, ATouchAndTheKeyTogetherMakeOnePress)
{
    auto& h = hero();
    playing_screen();
    down(1, *left);
    g->input.key_down(37);
    g->step();
    EXPECT_TRUE(h._control_left_down);
    g->input.finger_up(1);
    g->step();
    EXPECT_TRUE(h._control_left) << "the held key keeps it pressed";
    EXPECT_FALSE(h._control_left_down);
}

TEST_F(TouchControls, AFingerSlidingFromOneControlToTheNextMovesThePressAlong)
{
    auto& h = hero();
    playing_screen();
    down(1, *left);
    g->step();
    g->input.finger_move(1, right->x, right->y);
    g->step();
    EXPECT_FALSE(h._control_left);
    EXPECT_TRUE(h._control_right && h._control_right_down);
}

TEST_F(TouchControls, ThreeFingersActTogetherAndAFourthIsNotRead)
{
    auto& h = hero();
    playing_screen();
    g->input.finger_down(1, 1000, 100);
    g->input.finger_down(2, 1000, 150);
    down(3, *left);
    g->step();
    EXPECT_TRUE(h._control_jump == false);
    down(4, *jump);
    g->step();
    EXPECT_FALSE(h._control_jump) << "a fourth touch";
    EXPECT_TRUE(h._control_left);
}

TEST_F(TouchControls, OffControlsKeepTheHerosFlagsAndADestroyedOneClearsThem)
{
    auto& h = hero();
    playing_screen();
    down(1, *left);
    g->step();
    sc_ui_show(*g, screen_pause);
    g->input.finger_up(1);
    test::steps(*g, 3);
    EXPECT_TRUE(h._control_left);
    sc_ui_clear(*g, screen_control);
    EXPECT_FALSE(h._control_left || h._control_left_down);
}

TEST_F(TouchControls, NoHeroIsNoHarm)
{
    playing_screen();
    down(1, *left);
    g->step();
    EXPECT_TRUE(left->pressed);
    sc_ui_clear(*g, screen_control);
}

TEST_F(TouchControls, ThePauseControlPausesOnReleaseAndOpensThePauseScreen)
{
    playing_screen();
    auto& pause = element<control_pause>(screen_control, 32, 32);
    auto& old_pause_veil = element<st_ui_color>(screen_pause);
    const Id old = old_pause_veil.id();
    sc_ui_show(*g, screen_control);
    g->input.key_down(8);
    g->step();
    EXPECT_TRUE(pause.pressed_down);
    EXPECT_FALSE(g->pause) << "it acts on release";
    g->input.key_up(8);
    g->step();
    EXPECT_TRUE(g->pause);
    EXPECT_FALSE(g->exists(old)) << "the pause screen is built afresh";
    EXPECT_EQ(total->ui_type, screen_pause);
    EXPECT_FALSE(pause.active);
}

} // namespace
} // namespace qx3
