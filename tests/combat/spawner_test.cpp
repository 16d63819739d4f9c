// Spawners in a stage level: their shares of the kill goal, the cap on enemies alive, the
// tiers they draw from, and the boss they place on a boss level.

#include "combat/creature.h"
#include "combat/spawner.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"

#include <algorithm>

namespace qx3 {
namespace {

class SpawnerTest : public test::LevelTest {
protected:
    // A stage level of goal `goal` with the hero at `hero_x` and ground spawners at `xs`.
    void stage(int goal, double hero_x, std::initializer_list<double> xs)
    {
        hero_at(hero_x, floor_y - 24);
        for (double x : xs)
            place(kind_of<obj_spawner>(), x, floor_y);
        g->ds_stage.current = 1;
        g->level = 1;
        g->kill_max = goal;
        start(mode_stage);
        sc_start(*g);
    }
    std::vector<obj_spawner*> spawners() const { return g->all<obj_spawner>(); }
    int enemies() const { return g->count(kind_of<enemy>()); }
    // One step in which the hero cannot be hurt.
    void step()
    {
        if (actor* h = hero())
            h->damage_shield = 2;
        steps(1);
    }
    // Every enemy alive falls to the hero at once.
    void cull()
    {
        for (Instance* e : g->all(kind_of<enemy>())) {
            g->destroy(*e);
            ++g->kill;
        }
    }
    // Steps, culling, until the goal is met; answers whether it was within `limit` steps.
    bool fight(int limit)
    {
        for (int n = 0; n < limit && g->kill < g->kill_max; ++n) {
            step();
            cull();
        }
        return g->kill >= g->kill_max;
    }
};

TEST_F(SpawnerTest, ThreeSpawnersShareAGoalOfTwentySevenSevenAndTheRestToTheLastOne)
{
    // The third stands beyond waking distance until the hero walks up to it.
    stage(20, 300, {400, 600, 2400});
    for (obj_spawner* s : spawners())
        EXPECT_EQ(s->spawn_total, 7) << "20 / 3 to the nearest whole number";
    EXPECT_FALSE(fight(3000)) << "the far spawner never woke";
    auto s = spawners();
    EXPECT_EQ(s[0]->_spawn_total, 7);
    EXPECT_EQ(s[1]->_spawn_total, 7);
    EXPECT_TRUE(s[0]->destroy && s[1]->destroy);
    EXPECT_FALSE(s[2]->active);
    EXPECT_FALSE(s[2]->destroy);
    EXPECT_EQ(s[2]->spawn_total, none) << "the last live spawner goes on until the goal";
    EXPECT_EQ(g->kill, 14);

    hero()->x = 2300;
    g->moved(*hero());
    ASSERT_TRUE(fight(3000));
    EXPECT_EQ(s[2]->_spawn_total, 6);
    EXPECT_EQ(g->kill, 20) << "none released past the goal";
    step();
    for (obj_spawner* sp : spawners())
        EXPECT_TRUE(sp->destroy);
    EXPECT_EQ(s[2]->skin_scale, 0.75) << "spent, it shrinks";
}

TEST_F(SpawnerTest, NineEnemiesAliveHaltTheTimingUntilOneDies)
{
    stage(30, 300, {200, 400, 600});
    // They wake in the first step; the second is the first allowed one.
    for (int n = 0; n < 61; ++n)
        step();
    ASSERT_EQ(enemies(), 0);
    step();
    ASSERT_EQ(enemies(), 9) << "three bursts of three on the 61st allowed step";
    auto s = spawners();
    // The hero steps well away so the fight does not thin them out.
    hero()->x = 2900;
    g->moved(*hero());
    const int paused_at = s[0]->_reload_wave;
    for (int n = 0; n < 20; ++n)
        step();
    ASSERT_EQ(enemies(), 9);
    EXPECT_EQ(s[0]->_reload_wave, paused_at) << "no allowed step while nine live";
    g->destroy(*g->first(kind_of<enemy>()));
    step();
    EXPECT_EQ(s[0]->_reload_wave, paused_at + 1) << "resumes where it stopped";
}

TEST_F(SpawnerTest, TheTimingHoldsWhileTheHeroIsDeadOrTheGameIsPaused)
{
    stage(30, 300, {400});
    obj_spawner& s = *spawners()[0];
    step();
    ASSERT_TRUE(s.active);
    const int before = s.reload_start;
    g->crash = true;
    steps(10);
    EXPECT_EQ(s.reload_start, before);
    g->crash = false;
    g->pause = true;
    steps(10);
    EXPECT_EQ(s.reload_start, before);
    g->pause = false;
    steps(1);
    EXPECT_EQ(s.reload_start, before - 1);
}

TEST_F(SpawnerTest, InTheIntroTheTierRisesAfterTheThirdAndSixthWavesAndStaysAtThree)
{
    hero_at(300, floor_y - 24);
    place(kind_of<obj_spawner>(), 500, floor_y);
    start(mode_intro);
    obj_spawner& s = *spawners()[0];
    s.reload_wave = 1; // short pauses: the waves are what count here
    EXPECT_EQ(s.spawn_total, none);
    // The top flyer of the list after each wave: the burst, then nine waves of three.
    std::vector<Kind> tops;
    for (int n = 0; n < 3000 && s._spawn_total < 3 + 3 * 9; ++n) {
        g->pause = false;
        step();
        cull();
        if (s._spawn_wave == 0 && s._reload_wave == 0 && s.spawn_start == 0)
            tops.push_back(s.spawn_list.back());
    }
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    EXPECT_EQ(tops, (std::vector<Kind>{kind_of<enemy_fly_1>(), kind_of<enemy_fly_2>(),
                                       kind_of<enemy_fly_3>()}));
    EXPECT_EQ(s.list_level, 4) << "counted on past wave 9, the list stays at tier 3";
}

TEST(SpawnTier, RisesWithTheStage)
{
    struct Case {
        int stage, tier;
    };
    for (auto [stage, tier] :
         {Case{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}})
        EXPECT_EQ(sc_spawn_tier(stage, 10), tier) << "stage " << stage;
}

TEST_F(SpawnerTest, StageFiveDrawsTiersTwoAndThreeAndStageTenFourAndFive)
{
    stage(30, 300, {400});
    obj_spawner& s = *spawners()[0];
    sc_spawn_list(s, 5);
    EXPECT_EQ(s.spawn_list, (std::vector<Kind>{kind_of<enemy_ground_2>(), kind_of<enemy_fly_2>(),
                                               kind_of<enemy_ground_3>(), kind_of<enemy_fly_3>()}));
    sc_spawn_list(s, 10);
    EXPECT_EQ(s.spawn_list, (std::vector<Kind>{kind_of<enemy_ground_4>(), kind_of<enemy_fly_4>(),
                                               kind_of<enemy_ground_5>(), kind_of<enemy_fly_5>()}));
}

TEST_F(SpawnerTest, OnABossLevelOneBossStandsAboveAGroundSpawnerAndNoSpawnerRemains)
{
    g->ds_stage.entries.at("cfg1").boss = "enemy_ground_3";
    stage(1, 300, {1000, 2000});
    steps(1);
    EXPECT_EQ(g->count(kind_of<obj_spawner>()), 0);
    ASSERT_EQ(g->count(kind_of<enemy_ground_3>()), 1);
    const Instance& boss = *g->first(kind_of<enemy_ground_3>());
    EXPECT_TRUE(boss.xstart == 1000 || boss.xstart == 2000);
    EXPECT_EQ(boss.ystart, floor_y - 192);
}

} // namespace
} // namespace qx3
