// What every creation of a level room restarts: the level's globals, the respawn record,
// the money picked up, the attempt count, the moving-wall flag and the blade layers.

#include "tests/level/level_fixture.h"
#include "world/obj_wall_dinamic.h"

namespace qx3 {
namespace {

using test::LevelTest;

// Spoils the level's globals by hand, then checks that entering or restarting the room has put
// them back. The first test leaves the marks of a played level and starts a stage. The second
// takes the arena and the speedrun, which have counts of their own to restart, and ends with a
// restart that raises `attempt` while the key count is rebuilt.
TEST_F(LevelTest, ALevelStartsAfreshWithoutARespawnPointOrSkills)
{
    g->ds_respawn = {.respawn = true, .x = 1, .y = 1, .free = 2, .attempt = 3, .art = {"saw_1"}};
    g->kill = 9;
    g->crash = true;
    g->win = true;
    g->kill_drop_item = "health_1";
    g->ds_money.gold.earn = 7;
    g->ds_money.crystal.earn = 2;
    start(mode_stage);
    EXPECT_FALSE(g->ds_respawn.respawn);
    EXPECT_EQ(g->ds_respawn.free, 0);
    EXPECT_EQ(g->ds_respawn.attempt, 1);
    EXPECT_TRUE(g->ds_respawn.art.empty());
    EXPECT_EQ(g->kill, 0);
    EXPECT_FALSE(g->crash);
    EXPECT_FALSE(g->win);
    EXPECT_EQ(g->kill_drop_item, "empty");
    EXPECT_EQ(g->ds_money.gold.earn, 0);
    EXPECT_EQ(g->ds_money.crystal.earn, 0);
    EXPECT_EQ(g->attempt, 1);
    EXPECT_FALSE(g->collision_dinamic_wall);
    EXPECT_TRUE(g->pause) << "a stage waits on its start screen";
    const controller_game& c = controller();
    EXPECT_FALSE(c.win);
    EXPECT_EQ(c._win_timer, 120);
    EXPECT_TRUE(c.team_list.empty());
    ASSERT_NE(g->layer(g->mark_blade[0]), nullptr);
    ASSERT_NE(g->layer(g->mark_blade[1]), nullptr);
    EXPECT_EQ(g->layer(g->mark_blade[0])->depth, 90);
    EXPECT_EQ(g->layer(g->mark_blade[1])->depth, 89);
}

TEST_F(LevelTest, TheArenaAndTheSpeedrunRestartTheirCountsAndEveryRestartCountsAnAttempt)
{
    place(kind_of<obj_wall_dinamic>(), 600, 300);
    first_challenge(mode_arena);
    g->frag = {4, 7};
    start(mode_arena);
    EXPECT_EQ(g->frag, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(g->collision_dinamic_wall) << "the level holds a moving wall";
    // The speedrun gets a game of its own, so the attempt count of 2 checked at the end is its
    // entry plus one restart, without the arena's try.
    next_run();
    first_challenge(mode_speedrun);
    g->speedrun_steps = 500;
    start(mode_speedrun);
    EXPECT_EQ(g->speedrun_steps, 0);
    // The room holds no key, so a recount gives 0 where a kept value would still give 3.
    g->key = {1, 3};
    g->room_restart();
    steps(1);
    EXPECT_EQ(g->key.total, 0) << "the keys count themselves again";
    EXPECT_EQ(g->attempt, 2);
}

} // namespace
} // namespace qx3
