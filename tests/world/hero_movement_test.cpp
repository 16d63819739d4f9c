// The hero driven only by his input flags in small rooms of static walls: take-off, the
// held jump and the jetpack, clinging, hanging and sliding, wall jumps and the climb, the
// ceiling pause and the running jump's decay.

#include "tests/world/level.h"
#include "world/obj_wall_conveer.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// A floor along the bottom of the room with the hero standing on it.
struct Floor : test::Level {
    // The member h is initialised before this body runs, so the hero already stands at 576 when
    // the floor is put under him. No step passes between the two, so he does not fall. The one
    // step taken here counts as already spent in the tests.
    Floor()
    {
        wall(0, 600, 1280, 48);
        steps(1);
    }
    actor& h = hero(400, 600 - 24);
};

TEST(HeroJump, TakesOffInTheThirdStepOfHoldingJump)
{
    Floor f;
    f.steps(1);
    ASSERT_TRUE(f.h._bottom);
    f.h._control_jump = true;
    // For two steps of holding he stays down with no speed; the third gives the full -5.9 at once.
    f.steps(2);
    EXPECT_FALSE(f.h._jump);
    EXPECT_DOUBLE_EQ(f.h.vspeed, 0);
    f.steps(1);
    EXPECT_TRUE(f.h._jump);
    EXPECT_DOUBLE_EQ(f.h.vspeed, -5.9);
}

TEST(HeroJump, APressOfTwoStepsDoesNotJump)
{
    Floor f;
    f.steps(1);
    // Three rounds hold jump for six steps in all, so he would take off in the second round if
    // letting go did not start the count again.
    for (int round = 0; round < 3; ++round) {
        f.h._control_jump = true;
        f.steps(2);
        f.h._control_jump = false;
        f.steps(1);
    }
    EXPECT_TRUE(f.h._bottom);
    EXPECT_DOUBLE_EQ(f.h.y, 600 - 24);
}

TEST(HeroJump, EightStepsOfLiftThenTheJetpackFiresAtOnce)
{
    for (bool jetpack : {false, true}) {
        Floor f;
        f.h.skill_jetpack = jetpack;
        // The charge is full in both cases, so what keeps the jetpack off in the first is the
        // missing skill and not an empty tank.
        f.h.ds_jetpack.charge_def = f.h.ds_jetpack.charge = 120;
        f.steps(1);
        f.h._control_jump = true;
        f.steps(3); // take-off
        // Each held step adds 0.65 upwards: -6.55 after the first and -10.45 after the seventh.
        for (int k = 1; k <= 7; ++k) {
            f.steps(1);
            EXPECT_NEAR(f.h.vspeed, -5.9 - 0.65 * k, 1e-9) << "lift step " << k;
            EXPECT_FALSE(f.h.ds_jetpack.active);
        }
        f.steps(1);
        EXPECT_FALSE(f.h._jump);
        EXPECT_EQ(f.h.ds_jetpack.active, jetpack);
        // In the eighth step the lift ends. With the jetpack he reaches -11.1 and loses no speed;
        // without it gravity takes 0.65 back, from -10.45 to -9.8, which is the same as six lift
        // steps.
        EXPECT_NEAR(f.h.vspeed, jetpack ? -5.9 - 0.65 * 8 : -5.9 - 0.65 * 6, 1e-9);
        if (jetpack) {
            EXPECT_EQ(f.h.ds_jetpack.charge, 119);
        }
    }
}

TEST(HeroJump, LandingWhileHoldingJumpJumpsAgainThreeStepsLater)
{
    Floor f;
    f.steps(1);
    f.h._control_jump = true;
    f.steps(3);
    int landed = -1, again = -1;
    for (int s = 0; s < 200 && again < 0; ++s) {
        f.steps(1);
        // The else keeps the two events apart: the landing has to be recorded in one step before a
        // jump in a later one counts. Both being found, the loop ends early.
        if (landed < 0 && f.h._bottom)
            landed = s;
        else if (landed >= 0 && f.h._jump)
            again = s;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(again - landed, 3);
}

// A tall wall with its left face at x 600 and the hero in the air against it.
struct WallSide : test::Level {
    // The room is 6000 px high so that a long slide stays inside it. As in Floor, the hero is made
    // before the wall, here with his right side at 578 + 22 = 600, touching its face, and no step
    // has been taken yet.
    explicit WallSide(bool slick = false) : test::Level(1280, 6000)
    {
        if (slick)
            wall<obj_wall_static_slick>(600, 0, 48, 6000);
        else
            wall(600, 0, 48, 6000);
    }
    // Jump held against the wall: he catches it and hangs.
    void hang()
    {
        // Jump is still held when this returns, so a caller who wants it released must clear the
        // flag.
        h._control_jump = true;
        steps(3);
    }
    actor& h = hero(600 - 22, 300);
};

TEST(HeroWall, HangsStillOnAWallWhileHoldingJump)
{
    WallSide w;
    w.h._control_jump = true;
    w.steps(2);
    EXPECT_TRUE(w.h._right);
    EXPECT_TRUE(w.h._wall);
    const double y = w.h.y;
    w.steps(20);
    EXPECT_DOUBLE_EQ(w.h.y, y);
    EXPECT_DOUBLE_EQ(w.h.vspeed, 0);
}

TEST(HeroWall, SlidesDownASlickWallTowardElevenPixelsAStep)
{
    WallSide w(true);
    w.h._control_jump = true;
    w.steps(2);
    EXPECT_TRUE(w.h._wall);
    EXPECT_TRUE(w.h._v_slick);
    // He gathers the plain gravity of two steps, 2 * 0.65 = 1.3. The limit of 11 takes 17 such
    // steps, so the 40 below are ample, and the speed then sits on the limit exactly.
    EXPECT_NEAR(w.h.vspeed, 1.3, 1e-9);
    w.steps(40);
    EXPECT_DOUBLE_EQ(w.h.vspeed, 11);
    EXPECT_TRUE(w.h._wall);
}

TEST(HeroWall, PushingAwayAcceleratesInTheSixthStep)
{
    WallSide w;
    w.hang();
    // Jump has to be let go first: held together with the push away, it would make a wall jump.
    w.h._control_jump = false;
    w.h._control_left = true;
    // For five steps the push is swallowed and he stays on the wall, so a brief touch of the key
    // does not drop him.
    for (int k = 1; k <= 5; ++k) {
        w.steps(1);
        EXPECT_DOUBLE_EQ(w.h.hspeed, 0) << "push step " << k;
    }
    w.steps(1);
    EXPECT_DOUBLE_EQ(w.h.hspeed, -0.75);
}

TEST(HeroWall, AWallJumpLeavesAtOnceAtTwelvePixelsAStep)
{
    WallSide w;
    w.hang();
    // Jump is still held from hang(), so the direction alone sets off the jump, without the wait
    // that a plain push away has.
    w.h._control_left = true;
    w.steps(1);
    EXPECT_DOUBLE_EQ(w.h.hspeed, -12);
    EXPECT_DOUBLE_EQ(w.h.vspeed, -5.9);
    EXPECT_TRUE(w.h._jump);
    EXPECT_EQ(w.h._keep_wall_jump, 3);
}

// Holding toward the wall and pressing jump again and again: he zig-zags up it.
double climb(WallSide& w, int presses)
{
    w.hang();
    const double start = w.h.y;
    w.h._control_right = true;
    // n counts presses and s counts steps; the limit on s ends the loop if he never gets back to
    // the wall.
    for (int n = 0, s = 0; n < presses && s < 2000; ++s) {
        // A press is given in steps that begin with him on the wall, and it is taken back after
        // one step, as a real press lasts.
        const bool press = w.h._wall;
        w.h._control_jump_down = press;
        w.steps(1);
        w.h._control_jump_down = false;
        if (press) {
            ++n;
            // With one_wall on, each press throws him off at 6, half the speed of a jump away from
            // the wall, and the held direction brings him back. With it off he does not leave the
            // wall.
            EXPECT_DOUBLE_EQ(w.h.hspeed, w.g->ds_setting.one_wall ? -6 : 0);
        }
    }
    // y grows downwards, so height gained comes out positive.
    return start - w.h.y;
}

TEST(HeroWall, OneWallClimbZigZagsUpTheSameWall)
{
    WallSide on;
    EXPECT_GT(climb(on, 6), 100);
    WallSide off;
    off.g->ds_setting.one_wall = false;
    EXPECT_DOUBLE_EQ(climb(off, 6), 0);
}

TEST(HeroWall, HoldJumpSchemeClimbsOnAPressOfTheDirection)
{
    WallSide w;
    w.g->ds_setting.control_cfg = climb_hold_jump;
    w.hang();
    w.h._control_right = true;
    // In this scheme the press that counts is that of the direction; _control_jump_down is never
    // raised here.
    w.h._control_right_down = true;
    w.steps(1);
    EXPECT_DOUBLE_EQ(w.h.hspeed, -6);
    EXPECT_DOUBLE_EQ(w.h.vspeed, -5.9);
}

TEST(HeroCeiling, TwoWeightlessStepsThenHeFalls)
{
    test::Level l;
    l.wall(0, 0, 1280, 100);
    // His head is at 102, 2 px below the ceiling's underside at 100. Rising at 3 he meets it in
    // the first step and is set flush at 124.
    auto& h = l.hero(400, 126);
    h._vspeed = -3;
    l.steps(1);
    ASSERT_TRUE(h._top);
    EXPECT_DOUBLE_EQ(h.y, 124);
    l.steps(2);
    EXPECT_DOUBLE_EQ(h.vspeed, 0);
    EXPECT_DOUBLE_EQ(h.y, 124);
    // The contact step and two weightless ones have passed; this fourth step is the first in which
    // gravity counts.
    l.steps(1);
    EXPECT_DOUBLE_EQ(h.vspeed, 0.65);
}

TEST(HeroRun, RunsUpToEightAndBrakesWhenLetGo)
{
    Floor f;
    f.h._control_right = true;
    f.steps(12);
    EXPECT_DOUBLE_EQ(f.h.hspeed, 8);
    f.h._control_right = false;
    f.steps(1);
    EXPECT_DOUBLE_EQ(f.h.hspeed, 8 * 0.92);
}

TEST(HeroRun, ALandedRunningJumpDecaysFromTwelveToEightOverThirtySteps)
{
    Floor f;
    f.steps(1);
    // These two fields are set by hand to stand for a landing out of a running jump, without
    // having to fly one.
    f.h._hspeed = 12;
    f.h._hspeed_jump = true;
    f.h._control_right = true;
    // The 4 px of extra speed go evenly over 30 steps, 4 / 30 a step, so 10 is left at half-way.
    // The flag outlasts the decay by one step.
    f.steps(15);
    EXPECT_NEAR(f.h.hspeed, 10, 1e-9);
    f.steps(15);
    EXPECT_NEAR(f.h.hspeed, 8, 1e-9);
    EXPECT_TRUE(f.h._hspeed_jump);
    f.steps(1);
    EXPECT_FALSE(f.h._hspeed_jump);
    f.steps(5);
    EXPECT_NEAR(f.h.hspeed, 8, 1e-9);
}

TEST(HeroDoubleJump, APressInTheAirJumpsOnceUntilHeLands)
{
    Floor f;
    f.h.skill_double_jump = true;
    f.steps(1);
    f.h._control_jump = true;
    f.steps(12);
    f.h._control_jump = false;
    // The second press must come while he is falling, so the speed of -5.9 after it can only be a
    // new jump.
    while (f.h.vspeed <= 0)
        f.steps(1);
    ASSERT_FALSE(f.h._bottom);
    f.h._control_jump = f.h._control_jump_down = true;
    f.steps(1);
    EXPECT_DOUBLE_EQ(f.h.vspeed, -5.9);
    f.h._control_jump = false;
    f.steps(3);
    f.h._control_jump = f.h._control_jump_down = true;
    const double v = f.h.vspeed;
    f.steps(1);
    // Gravity's 0.65 is the whole change in this step; a third jump would have put the speed back
    // to -5.9.
    EXPECT_DOUBLE_EQ(f.h.vspeed, v + 0.65) << "the second press in one flight does nothing";
}

TEST(HeroJetpack, PullsAFastFlightTowardEightByAFifthOfTheAcceleration)
{
    struct Case {
        bool running_jump;
        double after;
    };
    // gliding: braked in the air, then pulled by 0.75 / 5; in a running jump: by 4 / 5
    for (auto [running_jump, after] : {Case{false, 12 * 0.975 - 0.15}, Case{true, 12 - 0.8}}) {
        test::Level l;
        auto& h = l.hero(400, 300);
        h.skill_jetpack = true;
        h.ds_jetpack.charge_def = h.ds_jetpack.charge = 120;
        h._control_jump = true;
        h._hspeed = 12;
        h._hspeed_jump = running_jump;
        h._control_right = running_jump;
        l.steps(1);
        ASSERT_TRUE(h.ds_jetpack.active);
        EXPECT_NEAR(h.hspeed, after, 1e-9);
        EXPECT_EQ(h.ds_jetpack.charge, 119);
    }
}

// The sticky ceiling's contact, written as its handler would in each step.
void under_sticky(test::Level& l, actor& h, int n)
{
    for (int i = 0; i < n; ++i) {
        // The flag is written again before each step from the contact the last one left, so it
        // turns false by itself once he has come off the ceiling.
        h._stick_top = h._top;
        l.steps(1);
    }
}

TEST(HeroCeiling, AStickyCeilingHoldsHimUntilAJumpPressDropsHim)
{
    test::Level l;
    l.wall(0, 0, 1280, 100);
    auto& h = l.hero(400, 124);
    // No step has run to find the ceiling yet, so the contact is set by hand; without it the first
    // round would write no stickiness.
    h._top = true;
    under_sticky(l, h, 30);
    EXPECT_DOUBLE_EQ(h.y, 124);
    h._control_jump = h._control_jump_down = true;
    under_sticky(l, h, 1);
    // The drop lasts a number of steps, so the ceiling does not catch him again right after the
    // one-step press.
    EXPECT_EQ(h._keep_stick_drop, 24);
    h._control_jump = h._control_jump_down = false;
    under_sticky(l, h, 10);
    EXPECT_GT(h.y, 124);
    EXPECT_FALSE(h._top);
}

// A belt of speed 6 ending at x 400, high above the room's floor.
struct Belt : test::Level {
    Belt()
    {
        // The hero again exists before the belt does, and the belt gets its speed before the first
        // step, so he is carried from the start.
        auto& belt = wall<obj_wall_conveer>(0, 400, 400, 48);
        belt.conveer = 6;
        steps(1);
    }
    actor& h = hero(300, 400 - 24);
};

TEST(HeroConveyor, FallingOffTheEndKeepsTheBeltsSpeed)
{
    Belt b;
    b.steps(1);
    EXPECT_DOUBLE_EQ(b.h._hspeed_conveer, 6);
    EXPECT_DOUBLE_EQ(b.h.hspeed, 0) << "carried, not running";
    while (b.h._bottom)
        b.steps(1);
    // The step after he leaves the edge turns the carried 6 into speed of his own, braked by the
    // air to 5.85, and clears the belt's share, so it is not counted twice.
    b.steps(1);
    EXPECT_DOUBLE_EQ(b.h.hspeed, 6 * 0.975);
    EXPECT_DOUBLE_EQ(b.h._hspeed_conveer, 0);
}

TEST(HeroConveyor, WalkingOffAddsNothingAndAJumpTakesTheBeltAlong)
{
    Belt walk;
    walk.h._control_right = true;
    // Two steps of running leave no carried speed to hand over, though he is still above the belt,
    // which ends at x 400.
    walk.steps(2);
    EXPECT_DOUBLE_EQ(walk.h._hspeed_conveer, 0);
    Belt jump;
    jump.h._control_jump = true;
    // Take-off is in the third step of holding, the step whose speed is checked.
    jump.steps(3);
    EXPECT_TRUE(jump.h._jump);
    // the belt's 6 goes into the take-off, then the ground's braking of that same step
    EXPECT_DOUBLE_EQ(jump.h.hspeed, 6 * 0.92);
}

} // namespace
} // namespace qx3
