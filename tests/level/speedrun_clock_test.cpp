// The speedrun clock: it waits for the hero's first held control, then counts every step
// the run is live, stops at its limit, and its whole steps put a run finished exactly at a
// medal time in that medal.

#include "level/finish.h"
#include "level/speedrun_clock.h"
#include "tests/level/level_fixture.h"

namespace qx3 {
namespace {

using test::LevelTest;

// Enters a speedrun, sets the clock or the level's flags by hand and checks `speedrun_steps` after
// a known number of steps. The clock counts whole steps, 60 to the second, and `speedrun_time`
// gives them as seconds. The finish stands far from the hero, so no run is won by accident; the
// medal test does no running and calls `sc_finish` with a chosen count.
class SpeedrunTest : public LevelTest {
protected:
    SpeedrunTest()
    {
        hero_at(400, floor_y - 24);
        place(kind_of<obj_finish>(), 2800, floor_y - 48);
    }
};

TEST_F(SpeedrunTest, TheClockStartsAtTheFirstHeldControl)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    steps(30);
    EXPECT_EQ(g->speedrun_steps, 0);
    EXPECT_DOUBLE_EQ(speedrun_time(*g), 0);
    for (bool actor::*control :
         {&actor::_control_left, &actor::_control_right, &actor::_control_jump}) {
        // Puts the clock back to 0, so each control is tried from the same start.
        g->speedrun_steps = 0;
        hero()->*control = true;
        steps(1);
        hero()->*control = false;
        EXPECT_EQ(g->speedrun_steps, 1);
        // The control is released by now: 1 + 59 steps make 60, one second.
        steps(59);
        EXPECT_EQ(g->speedrun_steps, 60) << "it keeps running once started";
        EXPECT_DOUBLE_EQ(speedrun_time(*g), 1);
    }
}

TEST_F(SpeedrunTest, TheClockStandsWhilePausedDeadOrWonAndStopsAtItsLimit)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    // A clock above 0 needs no held control, so only the pause, the crash or the win can keep it
    // at 100.
    g->speedrun_steps = 100;
    g->pause = true;
    steps(5);
    g->pause = false;
    g->crash = true;
    steps(5);
    g->crash = false;
    g->win = true;
    steps(5);
    EXPECT_EQ(g->speedrun_steps, 100);
    g->win = false;
    // Three steps from 59998 would pass the limit, yet the clock stays at 59999, which is 999.98
    // seconds.
    g->speedrun_steps = speedrun_steps_max(*g) - 1;
    steps(3);
    EXPECT_EQ(g->speedrun_steps, 59999);
    EXPECT_LE(speedrun_time(*g), 999.99);
}

TEST_F(SpeedrunTest, AFinishAtExactlyAMedalTimeWinsThatMedal)
{
    // A copy, because each `next_run` below replaces the game the entry came from.
    const ChallengeEntry e = first_challenge(mode_speedrun);
    ASSERT_EQ(e.medal_time.size(), 2u);
    // Medal times are in seconds: a time of 20 would be 1200 steps, and step 1201 already falls to
    // the next medal.
    const int first = static_cast<int>(e.medal_time[0] * 60);
    const int second = static_cast<int>(e.medal_time[1] * 60);
    struct Case {
        int steps, medal;
    };
    double best = none; // the runs follow one another on the same data file
    for (auto [run, medal] : {Case{first, medal_first},
                              {first + 1, medal_second},
                              {second, medal_second},
                              {second + 1, medal_third}}) {
        next_run();
        first_challenge(mode_speedrun);
        // Money carries over between the runs, so the payment is measured as a difference.
        const int gold = sc_money_get(*g, money_gold), crystal = sc_money_get(*g, money_crystal);
        start(mode_speedrun);
        // Set after the start, which puts the clock back to 0.
        g->speedrun_steps = run;
        sc_finish(*g);
        controller_game& c = controller();
        EXPECT_EQ(c.medal, medal) << run << " steps";
        EXPECT_EQ(c.medal_time, e.medal_time);
        EXPECT_EQ(c.reward, e.reward[static_cast<size_t>(medal)]);
        EXPECT_EQ(c.reward_type, e.reward_type[static_cast<size_t>(medal)]);
        const int paid = (c.reward_type == money_gold ? sc_money_get(*g, money_gold) - gold
                                                      : sc_money_get(*g, money_crystal) - crystal);
        EXPECT_EQ(paid, c.reward);
        EXPECT_DOUBLE_EQ(c.best_time, best) << "the best time saved before this run";
        // The first case finishes at the first medal time and no later case is faster, so this
        // stays the best.
        best = e.medal_time[0];
    }
}

} // namespace
} // namespace qx3
