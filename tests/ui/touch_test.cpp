// Touches and keys on buttons: which touches a single-touch button reads, and the press lock
// after a screen switch, which waits for the finger that made it.

#include "core/screen_codes.h"
#include "tests/ui/screen_fixture.h"
#include "ui/b_back.h"
#include "ui/control.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

using test::b_test_lead;
using ButtonTouches = test::ScreenTest;

TEST_F(ButtonTouches, ASwitchByATapKeepsTheLockUntilThatFingerLifts)
{
    auto& b = element<b_test_lead>(screen_main, 640, 360);
    auto& playing = element<control_map>(screen_main, 100, 100);
    g->input.finger_down(1, 640, 360);
    sc_ui_show(*g, screen_main);
    // A lock that ran on a short timer alone would be gone after 200 steps, so what still holds it
    // is the finger.
    for (int i = 0; i < 200; ++i)
        g->step();
    EXPECT_TRUE(g->button_pressed);
    EXPECT_FALSE(b.pressed) << "deaf while the finger that switched stays down";
    g->input.finger_down(2, 100, 100);
    g->step();
    EXPECT_TRUE(playing.pressed) << "a touch control answers at once";
    g->input.finger_up(1);
    g->input.finger_up(2);
    g->step();
    EXPECT_FALSE(g->button_pressed);
    EXPECT_FALSE(b.pressed);
}

// Finger 2 lies on the button but came second, so it is not read. Once both have lifted, finger 3
// is the first touch and presses it.
TEST_F(ButtonTouches, ASingleTouchButtonReadsOnlyTheFirstTouch)
{
    auto& b = element<b_test_lead>(screen_main, 640, 360);
    sc_ui_show(*g, screen_main);
    g->step();
    g->input.finger_down(1, 10, 10);
    g->input.finger_down(2, 640, 360);
    g->step();
    EXPECT_FALSE(b.pressed);
    g->input.finger_up(1);
    g->input.finger_up(2);
    // The step lets the game take in both lifts before the new finger lands.
    g->step();
    g->input.finger_down(3, 640, 360);
    g->step();
    EXPECT_TRUE(b.pressed_down);
}

TEST_F(ButtonTouches, AFingerLiftedDuringAnotherButtonsDelayGivesNoRelease)
{
    auto& held = element<button>(screen_main, 640, 360);
    // With no delay of its own, this button's press leaves the lock free, as the assertion below
    // confirms; the lock then comes from the other button alone.
    held.button_timer = 0;
    auto& other = element<button>(screen_main, 200, 200);
    sc_ui_show(*g, screen_main);
    g->step();
    g->input.finger_down(1, 640, 360);
    g->step();
    ASSERT_TRUE(held.pressed_down);
    ASSERT_FALSE(g->button_pressed);
    other.click = true;
    g->step();
    ASSERT_TRUE(g->button_pressed);
    g->input.finger_up(1);
    test::steps(*g, 5);
    // While the lock holds, the button is frozen as pressed although its finger is gone. The
    // release is not lost: it shows 5 + 10 = 15 steps after the step of the other button's press.
    EXPECT_TRUE(held.pressed);
    EXPECT_FALSE(held.pressed_up);
    test::steps(*g, 10);
    EXPECT_TRUE(held.pressed_up) << "released once the lock is free";
}

TEST_F(ButtonTouches, TheBackKeyPressesTheBackButtonAndATouchWithTheKeyIsOnePress)
{
    // The picture is added before the button is created, since the button's touch area is taken
    // from it.
    g->sprites.add({"s_b_back", 112, 112, 56, 56, 1, {}});
    auto& back = element<b_back>(screen_settings, 640, 360);
    ASSERT_DOUBLE_EQ(back.touch_area().width(), 112) << "its picture is its touch area";
    back.ui_return = screen_main;
    sc_ui_show(*g, screen_settings);
    g->step();
    g->input.key_down(8);
    g->input.finger_down(1, 640, 360);
    g->step();
    EXPECT_TRUE(back.pressed_down);
    g->input.finger_up(1);
    // Key 8 is still down here, so the way back does not wait for the key to be let go.
    test::steps(*g, 15 + 8 + 1);
    EXPECT_EQ(total->ui_type, screen_main);
    EXPECT_FALSE(back.active);
}

} // namespace
} // namespace qx3
