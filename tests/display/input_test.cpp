// Touches by finger, keys by code, and what one step sees of them.

#include "engine/input.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Tests how raw finger, key and back events become what one step sees. Events gather in Input
// between steps, begin_step latches them, and the queries answer from that latch until the next
// begin_step. A test therefore sends events, latches and then asks. The last test leaves the
// latching to the game's own step.
TEST(Touches, AFingerKeepsItsIndexUntilItLifts)
{
    Input in;
    in.finger_down(101, 10, 10);
    in.finger_down(202, 20, 20);
    in.begin_step();
    EXPECT_TRUE(in.touch(0).held);
    EXPECT_TRUE(in.touch(1).held);
    EXPECT_EQ(in.touch(1).x, 20);

    in.finger_up(101);
    in.begin_step();
    EXPECT_FALSE(in.touch(0).held);
    EXPECT_TRUE(in.touch(0).released);
    EXPECT_TRUE(in.touch(1).held) << "the second finger stays touch 1";
    EXPECT_FALSE(in.touch(1).pressed);

    in.finger_down(303, 30, 30);
    in.begin_step();
    EXPECT_TRUE(in.touch(0).pressed) << "a new finger takes the first free index";
    EXPECT_EQ(in.touch(0).x, 30);
    EXPECT_EQ(in.touch(1).x, 20);
}

TEST(Touches, APressAndReleaseInOneStepIsSeenOnceEach)
{
    Input in;
    // Both events come before one latch. The release is put off to the next step, since otherwise
    // a quick tap would be lost: step one shows the press, step two the release, step three
    // nothing.
    in.finger_down(7, 50, 60);
    in.finger_up(7);
    in.begin_step();
    EXPECT_TRUE(in.touch(0).held);
    EXPECT_TRUE(in.touch(0).pressed);
    EXPECT_FALSE(in.touch(0).released);
    in.begin_step();
    EXPECT_FALSE(in.touch(0).held);
    EXPECT_FALSE(in.touch(0).pressed);
    EXPECT_TRUE(in.touch(0).released);
    in.begin_step();
    EXPECT_FALSE(in.touch(0).released);
}

TEST(Touches, AFourthFingerIsNotRead)
{
    Input in;
    // Finger f lies at x = f, so touch n reading n + 1 shows that the fingers took their indexes
    // in order of arrival.
    for (long f = 1; f <= 4; ++f)
        in.finger_down(f, static_cast<double>(f), 0);
    in.begin_step();
    for (int n = 0; n < touch_count; ++n)
        EXPECT_EQ(in.touch(n).x, n + 1);
    in.finger_up(4); // never read, so its lifting changes nothing
    in.finger_up(2);
    in.begin_step();
    EXPECT_TRUE(in.touch(1).released);
    EXPECT_TRUE(in.touch(0).held);
    EXPECT_TRUE(in.touch(2).held);
    EXPECT_FALSE(in.touch(3).held) << "a touch past the third reads as never held";
}

TEST(Touches, RawPositionsAreDisplayPixels)
{
    Input in;
    // x and y keep the units they were sent in, and the raw values are scaled: 100 * 2 is 200 and
    // 40 * 1.5 is 60. After the move y is 50, so raw_y is 75.
    in.set_scale(2, 1.5);
    in.finger_down(mouse_finger, 100, 40);
    in.begin_step();
    EXPECT_EQ(in.touch(0).raw_x, 200);
    EXPECT_EQ(in.touch(0).raw_y, 60);
    in.finger_move(mouse_finger, 110, 50);
    in.begin_step();
    EXPECT_EQ(in.touch(0).x, 110);
    EXPECT_EQ(in.touch(0).raw_y, 75);
    EXPECT_TRUE(in.touch(0).held);
    EXPECT_FALSE(in.touch(0).pressed);
}

TEST(Keys, HeldPressedAndReleasedAndAnyKey)
{
    Input in;
    in.key_down(vk::right);
    in.begin_step();
    EXPECT_TRUE(in.key_pressed(vk::right));
    EXPECT_TRUE(in.key_held(vk::right));
    EXPECT_TRUE(in.key_pressed(vk::any));
    EXPECT_FALSE(in.key_held(vk::left));
    in.key_down(vk::right); // a repeat is no new press
    in.begin_step();
    EXPECT_FALSE(in.key_pressed(vk::right));
    EXPECT_TRUE(in.key_held(vk::any));
    in.key_up(vk::right);
    in.begin_step();
    EXPECT_TRUE(in.key_released(vk::right));
    EXPECT_TRUE(in.key_released(vk::any));
    EXPECT_FALSE(in.key_held(vk::any));
}

TEST(Keys, ATapOfAKeyInOneStepIsAPressThenARelease)
{
    Input in;
    in.key_down(vk::enter);
    in.key_up(vk::enter);
    in.begin_step();
    EXPECT_TRUE(in.key_pressed(vk::enter));
    EXPECT_TRUE(in.key_held(vk::enter));
    in.begin_step();
    EXPECT_TRUE(in.key_released(vk::enter));
    EXPECT_FALSE(in.key_held(vk::enter));
}

TEST(Keys, CodesOutsideTheTableAreIgnored)
{
    Input in;
    // 0 and 1 are refused like the codes below and above the table, and 256 is already past its
    // end. The query for 9999 has to be checked too, not just the event.
    for (int k : {-5, 0, 1, 256, 9999})
        in.key_down(k);
    in.begin_step();
    EXPECT_FALSE(in.key_held(vk::any));
    EXPECT_FALSE(in.key_held(9999));
}

TEST(Keys, TheBackKeyIsPressedForOneStep)
{
    Input in;
    // Back has no release event, so the next begin_step must clear it.
    in.back_key();
    in.begin_step();
    EXPECT_TRUE(in.back_pressed());
    in.begin_step();
    EXPECT_FALSE(in.back_pressed());
}

// Read by an instance's step: the world latches input as each step begins.
class key_reader : public Instance {
public:
    QX3_KIND(key_reader, Instance)
    void on_step() override { seen = world().input.key_pressed(vk::up); }
    // Overwritten at every step, so it tells of the latest step alone.
    bool seen = false;
};

TEST(Keys, UnderACoverNoKeyIsSeenNorOneHeldThroughItUntilPressedAnew)
{
    Input in;
    in.key_down(vk::enter);
    in.key_down(vk::up);
    in.back_key();
    // True says that a cover lies over the game in this step: the keys go down, but the game sees
    // none of it.
    in.begin_step(true);
    EXPECT_FALSE(in.key_pressed(vk::enter));
    EXPECT_FALSE(in.key_held(vk::any));
    EXPECT_FALSE(in.back_pressed());
    in.begin_step();
    EXPECT_FALSE(in.key_held(vk::up)) << "still the cover's once it is gone";
    // The game never saw this press, so its release is hidden as well. After that a new press of
    // up counts again, while enter, still down since the cover, stays hidden.
    in.key_up(vk::up);
    in.begin_step();
    EXPECT_FALSE(in.key_released(vk::up));
    in.key_down(vk::up);
    in.begin_step();
    EXPECT_TRUE(in.key_pressed(vk::up));
    EXPECT_TRUE(in.key_held(vk::any));
}

TEST(Keys, TheWorldLatchesInputAsAStepBegins)
{
    auto g = test::fresh_game();
    auto& reader = g->create<key_reader>(0, 0);
    g->input.key_down(vk::up);
    g->step();
    EXPECT_TRUE(reader.seen);
    // No key_up was sent, so up is still down, but a press lasts one step.
    g->step();
    EXPECT_FALSE(reader.seen);
}

} // namespace
} // namespace qx3
