// The wall collision on bodies placed by hand: contacts, resting, bounce, the climb boost,
// the choice between a static and a moving wall, carries by moving stand-ins, freeing a
// caught body and killing one that cannot be freed.

#include "presentation/blood_marks.h"
#include "tests/world/level.h"
#include "world/obj_trap.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_conveer.h"
#include "world/wall_collision.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::moving_stand_in;

TEST(WallContact, ABodyPressedBetweenTwoWallsTouchesBoth)
{
    test::Level l;
    l.wall(0, 0, 100, 720);
    l.wall(144, 0, 100, 720);
    // The gap runs from x 100 to x 144, and a hero reaches 22 pixels to each side of his centre,
    // so at 122 he fills it exactly: flush with both walls, overlapping neither.
    auto& h = l.hero(122, 300);
    l.steps(1);
    EXPECT_TRUE(h._left);
    EXPECT_TRUE(h._right);
}

TEST(WallContact, ABodyAtRestOnAFloorStaysOnIt)
{
    test::Level l;
    l.wall(0, 600, 1280, 48);
    auto& body = l.loose(400, 576);
    // One pass would not show a contact that flickers or a height that creeps; each round must
    // leave the body exactly where the next one starts.
    for (int i = 0; i < 10; ++i) {
        sc_collision_wall(body);
        l.steps(1);
        EXPECT_TRUE(body._bottom) << "step " << i;
        EXPECT_DOUBLE_EQ(body.y, 576);
    }
}

TEST(WallContact, BounceKeepsHalfTheSpeedAndStopsBelowOne)
{
    struct Case {
        double fall, after;
    };
    // With a bounce of 0.5 a fall of 10 comes back as -5, while 1.5 would come back as 0.75, which
    // is below one and becomes 0, so a body comes to rest instead of trembling.
    for (auto [fall, after] : {Case{10, -5}, Case{1.5, 0}}) {
        test::Level l;
        l.wall(0, 600, 1280, 48);
        // Half a pixel less than one step of fall above the floor: falling at 10 it starts at
        // 566.5 and would reach 576.5, so the floor is met within this call.
        auto& body = l.loose(400, 576 - fall + 0.5);
        body.bounce = 0.5;
        body._vspeed = fall;
        sc_collision_wall(body);
        EXPECT_TRUE(body._bottom);
        EXPECT_DOUBLE_EQ(body.y, 576);
        EXPECT_DOUBLE_EQ(body._vspeed, after) << "falling at " << fall;
        EXPECT_DOUBLE_EQ(body.vspeed, after);
    }
}

TEST(WallContact, SideBounceAndTheCeilingNeverBounces)
{
    test::Level l;
    l.wall(0, 0, 100, 720);
    l.wall(0, 0, 1280, 100);
    // The body reaches 24 pixels to the side, so it starts 2 pixels off the wall's face at 100,
    // and a speed of -6 crosses that gap. It ends flush at 124, with half the speed turned round.
    auto& body = l.loose(100 + 24 + 2, 300);
    body.bounce = 0.5;
    body._hspeed = -6;
    sc_collision_wall(body);
    EXPECT_TRUE(body._left);
    EXPECT_DOUBLE_EQ(body.x, 124);
    EXPECT_DOUBLE_EQ(body._hspeed, 3);
    // Again 2 pixels short of contact, now under the ceiling's edge at 100. The bounce is still
    // 0.5, so a rebound would read 4 here, not 0.
    body.y = 126;
    body._vspeed = -8;
    sc_collision_wall(body);
    EXPECT_TRUE(body._top);
    EXPECT_DOUBLE_EQ(body._vspeed, 0);
}

// A hero rising while moving left into a wall, with the wall as tall as asked above him.
double boost_after(double wall_above, bool moving)
{
    test::Level l(1280, 2000);
    // Without this flag moving walls are left out of the look-up, and the moving case would meet
    // nothing.
    l.g->collision_dinamic_wall = true;
    const double y = 1000;
    if (moving)
        l.wall<moving_stand_in>(0, y - wall_above, 100, wall_above + 24);
    else
        l.wall(0, y - wall_above, 100, wall_above + 24);
    auto& h = l.hero(100 + 22 + 4, y);
    h._hspeed = -8;
    h._vspeed = -2;
    sc_collision_wall(h);
    EXPECT_TRUE(h._left);
    // The wall takes all his sideways speed; where the boost applies, 0.4 of it is added to the
    // rise: -2 - 8 * 0.4 = -5.2.
    EXPECT_DOUBLE_EQ(h._hspeed, 0);
    return h._vspeed;
}

TEST(WallClimbBoost, OnlyBesideAStaticWallAtLeast144PixelsHighButAlwaysOnAMovingOne)
{
    EXPECT_DOUBLE_EQ(boost_after(300, false), -2 - 8 * 0.4);
    // This wall is 124 pixels tall in all, short of the 144 needed, so the rise stays as it was;
    // the same height on a moving wall does boost.
    EXPECT_DOUBLE_EQ(boost_after(100, false), -2);
    EXPECT_DOUBLE_EQ(boost_after(100, true), -2 - 8 * 0.4);
}

TEST(WallLookUp, AStaticWallBeatsAMovingOneAtTheSameFacingPosition)
{
    test::Level l;
    l.g->collision_dinamic_wall = true;
    auto& fixed = l.wall(0, 0, 100, 720);
    // Its right edge is at 100, the same as the static wall's, and it spans the hero's height, so
    // only the tie rule decides between them.
    auto& moving = l.wall<moving_stand_in>(50, 200, 50, 100);
    auto& h = l.hero(122, 250);
    EXPECT_EQ(sc_collision_wall_id(h, side_left, 0), &fixed);
    // A speed of 1 puts the edge at 101 against the static wall's 100.
    moving._hspeed = 1; // its edge, moved by its speed, is nearer
    EXPECT_EQ(sc_collision_wall_id(h, side_left, 0), &moving);
    l.g->collision_dinamic_wall = false;
    EXPECT_EQ(sc_collision_wall_id(h, side_left, 0), &fixed);
}

TEST(WallLookUp, MovingWallsAreNotLookedUpOutsideWakeZones)
{
    test::Level l;
    l.g->collision_dinamic_wall = true;
    auto& floor = l.wall<moving_stand_in>(0, 600, 1280, 48);
    auto& body = l.loose(400, 576);
    // The game's flag is on, yet the body's own flag shuts moving walls out too; both must be set
    // for one to be found.
    body._dinamic_zone = false;
    EXPECT_EQ(sc_collision_wall_id(body, side_bottom, 0), nullptr);
    body._dinamic_zone = true;
    EXPECT_EQ(sc_collision_wall_id(body, side_bottom, 0), &floor);
    EXPECT_EQ(sc_collision_wall_type(&floor), kind_dinamic);
}

TEST(WallCarry, StandingStillOnASidewaysPlatformRidesIt)
{
    test::Level l;
    l.g->collision_dinamic_wall = true;
    auto& p = l.wall<moving_stand_in>(300, 600, 300, 48);
    p._hspeed = 3;
    auto& h = l.hero(400, 576);
    // The start is measured only after he has settled on the platform; from there ten steps at 3
    // make the 30 pixels. His own _hspeed stays 0, as the carry is kept apart from it.
    l.steps(2);
    const double x = h.x;
    l.steps(10);
    EXPECT_DOUBLE_EQ(h.x, x + 30);
    EXPECT_DOUBLE_EQ(h._hspeed, 0);
    EXPECT_TRUE(h._bottom);
    EXPECT_DOUBLE_EQ(h.y, p.y - 24);
}

TEST(WallCarry, AJumpOffARisingPlatformTakesItsSpeedAndOffASinkingOneNothing)
{
    struct Case {
        double platform, takeoff;
    };
    // The takeoff speeds are read three steps after the jump is pressed. The rising platform adds
    // its whole -2 to the -5.9 of a plain jump; the sinking one would give -3.9 if its speed
    // counted.
    for (auto [platform, takeoff] : {Case{-2, -7.9}, Case{2, -5.9}}) {
        test::Level l;
        l.g->collision_dinamic_wall = true;
        auto& p = l.wall<moving_stand_in>(300, 600, 300, 48);
        p._vspeed = platform;
        auto& h = l.hero(400, 576);
        l.steps(12); // a sinking platform first runs away from him
        ASSERT_TRUE(h._bottom) << "platform " << platform;
        EXPECT_DOUBLE_EQ(h.y, p.y - 24);
        h._control_jump = true;
        l.steps(3);
        EXPECT_TRUE(h._jump);
        EXPECT_DOUBLE_EQ(h.vspeed, takeoff) << "platform " << platform;
    }
}

TEST(WallCarry, AWallPushingFromTheSideGivesItsSpeedUnlessHeHoldsTowardIt)
{
    for (bool holding : {false, true}) {
        test::Level l;
        l.g->collision_dinamic_wall = true;
        l.wall(0, 600, 1280, 48);
        auto& h = l.hero(400, 576);
        l.steps(1);
        // Made only after he has settled on the floor, with its left edge at 422, flush against
        // his right side. It shifts him 3 pixels whether or not he holds right; holding only keeps
        // its speed out of his hspeed.
        auto& w = l.wall<moving_stand_in>(422, 400, 48, 200);
        w._hspeed = -3;
        h._control_right = holding;
        const double x = h.x;
        l.steps(1);
        EXPECT_TRUE(h._right);
        EXPECT_DOUBLE_EQ(h.hspeed, holding ? 0 : -3);
        EXPECT_DOUBLE_EQ(h.x, x - 3);
    }
}

TEST(WallCarry, ACarryIntoAStaticWallLeavesTheBodyFlushAgainstIt)
{
    test::Level l;
    l.g->collision_dinamic_wall = true;
    l.wall(0, 0, 100, 720);
    auto& p = l.wall<moving_stand_in>(50, 600, 600, 48);
    p._hspeed = -3;
    // One pixel from the wall: the full carry of -3 would put him at 120, 2 pixels inside it. He
    // must stop at 122 with no carry left over.
    auto& h = l.hero(100 + 22 + 1, 576);
    // The collision is called directly with no step before it, so the standing contact is set by
    // hand.
    h._bottom = true;
    sc_collision_wall(h);
    EXPECT_TRUE(h._left);
    EXPECT_DOUBLE_EQ(h.x, 122);
    EXPECT_DOUBLE_EQ(h._hspeed_add, 0);
}

TEST(WallCarry, AConveyorCarriesTheBodyAndTheHeroKeepsTheBeltSpeed)
{
    test::Level l;
    auto& belt = l.wall<obj_wall_conveer>(0, 600, 1280, 48);
    belt.conveer = -8;
    auto& h = l.hero(400, 576);
    l.steps(2);
    const double x = h.x;
    l.steps(1);
    EXPECT_DOUBLE_EQ(h.x, x - 8);
    EXPECT_DOUBLE_EQ(h._hspeed_conveer, -8);
    EXPECT_EQ(h._respawn_timer, 1) << "held back on a moving floor, never due";
}

TEST(WallPrecheck, ABodyCaughtInAWallIsPushedOut)
{
    test::Level l;
    l.wall(0, 600, 1280, 48);
    // The body's feet are at 614, 14 pixels into the floor. Being pushed out costs no health,
    // unlike the crushed bodies below.
    auto& body = l.loose(400, 590);
    sc_collision_wall(body);
    EXPECT_DOUBLE_EQ(body.y, 576);
    EXPECT_TRUE(body._bottom);
    EXPECT_DOUBLE_EQ(body._health, 100);
}

// A body between two walls that push it into each other.
struct Crushed : test::Level {
    // The walls leave a gap of only 10 pixels, from y 80 to 90, for a body 48 tall. A hero at 100,
    // 100 overlaps both, and moving up out of the lower one drives him deeper into the upper.
    Crushed()
    {
        wall(60, 90, 80, 110);
        wall(60, 0, 80, 80);
    }
};

// Edges that are not whole pixels: a body placed flush against one, on any side, must not
// overlap it by a rounding error, or the next precheck would take it for caught.
TEST(WallPlacing, FlushAgainstAFractionalEdgeLeavesNoOverlap)
{
    const int sides[] = {side_left, side_right, side_top, side_bottom};
    for (bool box : {false, true}) {
        test::Level l(2400, 1600);
        obj_wall& w = box ? static_cast<obj_wall&>(l.g->create<obj_wall_box>(0, 0))
                          : l.wall(0, 0, 100.3, 77.7);
        auto& h = l.hero(0, 0);
        for (int k = 0; k < 500; ++k) {
            // The step of 1.337 gives the edge a different fraction from one round to the next, so
            // rounding is tried at many values.
            const double edge = 300 + k * 1.337 + 0.107;
            w.x = w.y = edge;
            l.g->moved(w);
            for (int side : sides) {
                // Centred on both axes first, so that after placing him on one side he still faces
                // the wall squarely and the slightest error shows as an overlap.
                h.x = (wall_left(w) + wall_right(w)) / 2; // across the wall's middle
                h.y = (wall_top(w) + wall_bottom(w)) / 2;
                sc_collision_wall_center(h, w, side);
                l.g->moved(h);
                ASSERT_FALSE(h.box().overlaps(w.box()))
                    << (box ? "box" : "wall") << " at " << edge << ", side " << side;
                ASSERT_NE(sc_collision_wall_precheck(h), cmd_stop) << edge;
            }
        }
    }
}

TEST(WallPlacing, BodiesBesideFractionalWallsLive)
{
    test::Level l;
    l.g->collision_dinamic_wall = true;
    l.wall(0, 600, 1280, 48);
    l.wall(1000.37, 400, 100, 200);
    // Flush against the fractional wall and driven into it at 3 on every step, so a rounding error
    // in its placing would get it taken for caught.
    auto& pressed = l.g->create<obj_wall_box>(1000.37 - 24, 576);
    pressed._hspeed = 3;
    auto& box = l.g->create<obj_wall_box>(487.107, 576);
    // His left side is at 511.607 and the box's right edge at 511.107; at a speed of -2 he closes
    // the half pixel at once and is then placed flush against it.
    auto& h = l.hero(533.607, 576);
    h._hspeed = -2;
    l.steps(10);
    EXPECT_TRUE(l.g->exists(pressed.id()));
    EXPECT_TRUE(l.g->exists(box.id()));
    EXPECT_GT(h._health, 0);
}

TEST(WallPrecheck, ABodyThatCannotBeFreedIsKilledAsATrapKillsIt)
{
    Crushed l;
    auto& h = l.hero(100, 100);
    h.hspeed = 5;
    sc_collision_wall(h);
    EXPECT_DOUBLE_EQ(h._health, 0);
    EXPECT_EQ(h.killer, kind_of<obj_trap>());
    EXPECT_DOUBLE_EQ(h.hspeed, 5) << "a dying body keeps the speed it had";
}

TEST(WallPrecheck, AStuckBodyThatDoesNotDieIsStopped)
{
    Crushed l;
    // With the game won the same squeeze does not kill him, so the other outcome shows: health
    // kept and both speeds cleared.
    l.g->win = true;
    auto& h = l.hero(100, 100);
    h.hspeed = 5;
    h.vspeed = -2;
    sc_collision_wall(h);
    EXPECT_GT(h._health, 0);
    EXPECT_DOUBLE_EQ(h.hspeed, 0);
    EXPECT_DOUBLE_EQ(h.vspeed, 0);
}

TEST(WallMarks, ABleedingBodyMarksWhatItTouchesButABoxNeverDoes)
{
    test::DataFolder folder;
    test::Level l;
    l.g->data_dir = folder.path();
    l.wall(0, 600, 1280, 48);
    sc_mark(*l.g, cmd_set);
    auto& body = l.hero(400, 570);
    body.mark = 255;
    body.width = 24;
    body.height = 48;
    body._vspeed = 8;
    sc_collision_wall(body);
    const auto& top_face = l.g->marks.mark_wall_grid_id[3];
    // Counts the cells of the floor's top face that hold a mark; it reads the grid anew at each
    // call, so the second count sees whatever the box changed.
    const auto marked = [&] {
        return std::count_if(top_face.begin(), top_face.end(), [](int id) { return id != 0; });
    };
    EXPECT_EQ(marked(), 1);
    auto& box = l.g->create<obj_wall_box>(700, 570);
    box._vspeed = 8;
    sc_collision_wall(box);
    // The box must really have landed, or an unchanged count would prove nothing.
    EXPECT_TRUE(box._bottom);
    EXPECT_DOUBLE_EQ(box.y, 576);
    EXPECT_EQ(marked(), 1) << "a box marks no wall";
}

} // namespace
} // namespace qx3
