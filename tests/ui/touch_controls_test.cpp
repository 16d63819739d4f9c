// The touch controls driving the hero: several fingers at once, their keys, a finger sliding
// from one control to the next, and the flags while the controls are off or gone.

#include "tests/ui/screen_fixture.h"
#include "ui/control.h"
#include "ui/control_pause.h"
#include "ui/generic_stickers.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {
namespace {

// Tests create a hero, call playing_screen() and then press with fingers or keys; the input is
// read at the next step, where the controls write it into the hero's flags. The three pointers are
// null until playing_screen() has run.
class TouchControls : public test::ControlsTest {
protected:
    void playing_screen()
    {
        left = &element<control_left>(screen_control);
        right = &element<control_right>(screen_control);
        jump = &element<control_jump>(screen_control);
        // The resize comes before any touch, since down() aims at the position a control has at
        // the moment of the call.
        sc_resize_controls(*g);
        sc_ui_show(*g, screen_control);
    }
    actor& hero() { return g->create<actor>(400, 300); }
    void down(long finger, const Instance& on) { g->input.finger_down(finger, on.x, on.y); }

    control_left* left = nullptr;
    control_right* right = nullptr;
    control_jump* jump = nullptr;
};

// The held flags last as long as the finger; the _down flags are true in the first step of the
// press only. Lifting finger 1 ends the move and leaves the jump, which belongs to finger 2.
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
        // A pointer to member lets one loop check a different flag of the same hero for each key.
        bool Entity::*held;
    };
    for (auto [key, held] : {Case{37, &Entity::_control_left}, Case{39, &Entity::_control_right},
                             Case{38, &Entity::_control_jump}}) {
        g->input.key_down(key);
        g->step();
        EXPECT_TRUE(h.*held) << "key " << key;
        // The key is let go and a step run before the next case, so each key starts with its flag
        // clear.
        g->input.key_up(key);
        g->step();
        EXPECT_FALSE(h.*held) << "key " << key;
    }
}

// Touch and key feed one press, which lasts until both are gone. When the finger lifts first, the
// key carries the press on and no second _down follows.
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

// The finger never lifts, yet the control it reaches reports a fresh press, in the same step in
// which the one it left lets go.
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
    auto& map = element<control_map>(screen_control);
    playing_screen();
    // The map is moved after playing_screen() has resized the controls, so this place stands and
    // the fourth finger has a spot of its own.
    map.x = map.y = 640;
    down(1, *left);
    down(2, *right);
    down(3, *jump);
    g->step();
    EXPECT_TRUE(h._control_left && h._control_right && h._control_jump);
    EXPECT_TRUE(h._control_left_down && h._control_right_down && h._control_jump_down);
    down(4, map);
    g->step();
    EXPECT_FALSE(map.pressed) << "a fourth touch";
    EXPECT_TRUE(h._control_left && h._control_right && h._control_jump);
}

TEST_F(TouchControls, SwitchedOffTheyClearTheHerosFlagsAndADestroyedOneClearsThem)
{
    auto& h = hero();
    playing_screen();
    down(1, *left);
    down(2, *jump);
    g->step();
    ASSERT_TRUE(h._control_left && h._control_jump);
    sc_ui_show(*g, screen_none);
    // Both fingers stay down through the switch and these steps, so the flags can be clear only
    // because the controls are off.
    test::steps(*g, 30);
    EXPECT_FALSE(h._control_left || h._control_left_down) << "held 30 steps after the switch";
    EXPECT_FALSE(h._control_jump || h._control_jump_down);
    h._control_jump = true; // a tutorial trigger writes the flags itself
    g->step();
    EXPECT_TRUE(h._control_jump) << "a control that is off writes nothing more";
    sc_ui_show(*g, screen_control);
    // Finger 1 is still down from the start of the test, so the left control picks it up again
    // with no new touch.
    g->input.finger_up(2);
    g->step();
    EXPECT_TRUE(h._control_left) << "on again, it reads the finger still there";
    sc_ui_clear(*g, screen_control);
    // No step runs after the clearing, so the flags must be reset as the controls are destroyed
    // and not at their next update.
    EXPECT_FALSE(h._control_left || h._control_left_down);
}

// The pause control acts on release, so a key carried over from another screen could pause the
// game when let go. Key 8 goes down on the controls, stays down through the weapon screen and
// back, and its release does nothing; the next full press pauses.
TEST_F(TouchControls, AKeyHeldWhenTheirScreenIsShownCountsOnlyOnceLetGo)
{
    auto& pause = element<control_pause>(screen_control, 32, 32);
    playing_screen();
    g->input.key_down(8);
    g->step();
    sc_ui_show(*g, screen_weapon); // the chooser took the same key
    test::steps(*g, 5);
    sc_ui_show(*g, screen_control);
    test::steps(*g, 5);
    g->input.key_up(8);
    test::steps(*g, 2);
    EXPECT_FALSE(g->pause) << "the release of a press begun before the screen was shown";
    EXPECT_FALSE(pause.pressed_up);
    g->input.key_down(8);
    g->step();
    g->input.key_up(8);
    g->step();
    EXPECT_TRUE(g->pause) << "a press begun on the screen";
}

// With no hero the control still tracks its own press. The final clearing has no check after it:
// the test passes if destroying a pressed control without a hero gets through.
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
    // The id is copied because the veil is destroyed when the pause screen is rebuilt, and its
    // reference must not be used after that.
    const Id old = old_pause_veil.id();
    // The screen is shown again because the pause control was created after playing_screen() had
    // already shown it.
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
