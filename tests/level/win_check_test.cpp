// The level's win: each mode's condition, its latching, the enemies near the view that
// keep a stage open, and the win timer counted over the whole level.

#include "level/finish_check.h"
#include "level/intro.h"
#include "presentation/particle_finish_arrow.h"
#include "tests/level/level_fixture.h"

namespace qx3 {
namespace {

using test::LevelTest;

TEST_F(LevelTest, ArenaIsWonOnlyAboveTheBotsAndAtTheGoal)
{
    start(mode_arena);
    g->kill_max = 10;
    struct Case {
        int hero, bots;
        bool won;
    };
    // The rows separate the two halves of the rule. 10 to 10 has reached the goal of 10 but is
    // tied, 9 to 3 leads but is one short, and 10 to 3 has both. 12 to 12 shows that passing the
    // goal does not make up for a tie.
    for (auto [hero, bots, won] :
         {Case{10, 10, false}, {11, 10, true}, {9, 3, false}, {10, 3, true}, {12, 12, false}}) {
        g->frag = {hero, bots};
        EXPECT_EQ(sc_finish_check(*g), won) << hero << " to " << bots;
    }
}

TEST_F(LevelTest, SpeedrunIsWonWithEveryKeyAndAtOnceWithoutKeys)
{
    start(mode_speedrun);
    g->key = {0, 0};
    EXPECT_TRUE(sc_finish_check(*g));
    g->key = {1, 2};
    EXPECT_FALSE(sc_finish_check(*g));
    g->key = {2, 2};
    EXPECT_TRUE(sc_finish_check(*g));
}

TEST_F(LevelTest, StageNeedsTheGoalAndNoEnemyWithin960OfTheViewCentre)
{
    start(mode_stage);
    g->view.x = 200;
    g->view.y = 0;
    // view.y is 0, so half the height alone gives the centre's y, while x has to carry the view's
    // offset of 200.
    const double cx = 200 + g->view.width / 2, cy = g->view.height / 2;
    g->kill_max = 6;
    g->kill = 5;
    EXPECT_FALSE(sc_finish_check(*g)) << "short of the goal";
    g->kill = 6;
    EXPECT_TRUE(sc_finish_check(*g)) << "no enemy at all";
    Instance& enemy = g->create(test::enemy_kind(), cx + 960, cy);
    EXPECT_FALSE(sc_finish_check(*g)) << "exactly 960 away";
    enemy.x = cx + 961;
    EXPECT_TRUE(sc_finish_check(*g)) << "961 away";
    // The first enemy still stands 961 away and does not count, so the boss, 500 above the centre,
    // is what holds the stage open.
    g->create(test::boss_fly_kind(), cx, cy - 500);
    EXPECT_FALSE(sc_finish_check(*g)) << "a boss is an enemy too";
}

TEST_F(LevelTest, IntroWaitsForItsOwnWin)
{
    start(mode_intro);
    g->kill = 100;
    EXPECT_FALSE(sc_finish_check(*g));
    ASSERT_NE(g->first<controller_intro>(), nullptr);
    g->first<controller_intro>()->win = true;
    EXPECT_TRUE(sc_finish_check(*g));
}

TEST_F(LevelTest, TheConditionLatchesAndOpensEveryFinishOnce)
{
    place(kind_of<obj_finish>(), 600, 600);
    place(kind_of<obj_finish_air>(), 1200, 300);
    start(mode_arena);
    g->kill_max = 2;
    steps(3);
    EXPECT_FALSE(controller().win);
    for (obj_finish* f : g->all<obj_finish>())
        EXPECT_FALSE(f->win);
    g->frag = {2, 0};
    steps(1);
    EXPECT_TRUE(controller().win);
    // 0 to 5 fails the arena's condition, so a win still seen after the next steps can come only
    // from the latch.
    g->frag = {0, 5};
    steps(2);
    EXPECT_TRUE(controller().win) << "latched";
    // The win has held for three steps by now, so a count of two also shows that the arrows are
    // not made again on each step.
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 2);
    for (obj_finish* f : g->all<obj_finish>())
        EXPECT_TRUE(f->win);
    EXPECT_FALSE(g->win) << "open is not won";
}

TEST_F(LevelTest, TheWinTimerAddsUpSeparateStretchesOfTheCondition)
{
    start(mode_stage);
    g->kill_max = 1;
    g->kill = 1;
    // The timer falls by one a step from 120, so 70 steps leave 50.
    steps(70);
    EXPECT_EQ(controller()._win_timer, 50);
    g->kill = 0;
    steps(40);
    EXPECT_EQ(controller()._win_timer, 50) << "never raised again";
    g->kill = 1;
    // Counting resumes from the 50 that was left: 49 steps give 1, the next gives 0, and further
    // steps do not take it below 0.
    steps(49);
    EXPECT_EQ(controller()._win_timer, 1);
    steps(1);
    EXPECT_EQ(controller()._win_timer, 0);
    steps(5);
    EXPECT_EQ(controller()._win_timer, 0);
    EXPECT_FALSE(g->win) << "a level without a finish ends at the hero's next safe spot";
}

TEST_F(LevelTest, TheWinTimerStopsOnceTheLevelIsWon)
{
    start(mode_speedrun);
    steps(10);
    EXPECT_EQ(controller()._win_timer, 110);
    // The condition itself still holds, so only the level's own win can stop the count at 110.
    g->win = true;
    steps(10);
    EXPECT_EQ(controller()._win_timer, 110);
}

} // namespace
} // namespace qx3
