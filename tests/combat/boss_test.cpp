// The stage bosses: their stage-scaled set-up, the mounts they carry and cycle through, the
// wait for their target, the ram phases, the walking bosses' stands, and the kill that opens
// the finish.

#include "combat/boss.h"
#include "combat/boss_avatar.h"
#include "combat/bullet.h"
#include "combat/bullet_grenade.h"
#include "combat/damage.h"
#include "combat/spawner.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"
#include "world/obj_trap.h"
#include "world/obj_wall.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Puts a boss on the field through a spawner and steps the game with a hero who is kept alive, so
// that tests can follow the boss's timers, mounts and movement over hundreds of steps. Tests that
// build more than one level call next_run in between.
class BossTest : public test::LevelTest {
protected:
    // Stage `stage`'s boss level, the hero at `hero_x`, one spawner at `spawner_x`.
    Entity& boss_level(int stage, double hero_x, double spawner_x = 700)
    {
        hero_at(hero_x, floor_y - 24);
        place(kind_of<obj_spawner>(), spawner_x, floor_y);
        g->ds_stage.current = stage;
        g->level = g->ds_stage.level;
        g->kill_max = 1;
        start(mode_stage);
        sc_start(*g);
        steps(1);
        // The boss may be of the ground or the flying kind, so the second is tried when the first
        // finds none.
        Instance* boss = g->first(kind_of<boss_ground>());
        if (!boss)
            boss = g->first(kind_of<boss_fly>());
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a reference.
        EXPECT_NE(boss, nullptr) << "stage " << stage;
        return boss->as<Entity>();
    }
    BossFight& fight(Entity& boss) { return *boss_fight(boss); }
    creature_weapon& mount(Entity& boss, size_t n)
    {
        // A mount number past the list makes at() throw, which fails the test instead of reading
        // beyond the end.
        return g->find(fight(boss).weapon_list.at(n))->as<creature_weapon>();
    }
    // Steps until the boss has picked its target near enough and the fight has begun.
    void until_the_fight(Entity& boss)
    {
        // Bounded, so a fight that does not begin fails after 60 steps instead of hanging.
        for (int i = 0; i < 60 && !fight(boss).attack_start; ++i)
            calm_steps(1);
        ASSERT_TRUE(fight(boss).attack_start);
    }
    // Steps in which the hero cannot be hurt.
    void calm_steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Health is refilled before each step, so damage cannot add up over a long run. The
            // hero is looked up anew each time, since a pointer kept across steps could outlive
            // him.
            if (actor* h = hero())
                h->_health = 1e9;
            steps(1);
        }
    }
};

TEST_F(BossTest, EachStagesBossIsSetUpByItsStageAndItsOwnTable)
{
    struct Case {
        int stage;
        const char* boss;
        double health, power, shield, damage;
        size_t mounts;
    };
    // For stages 6 to 9 the boss's number is not the stage's: stage 6 brings boss_9 and stage 9
    // brings boss_7.
    for (const Case& c : {Case{1, "boss_1", 1050, 0.22, 100, 20, 2},
                          {2, "boss_2", 1800, 0.24, 0, 20, 2},
                          {3, "boss_3", 1650, 0.182, 0, 0, 1},
                          {4, "boss_4", 2600, 0.28, 0, 0, 2},
                          {5, "boss_5", 3000, 0.3, 0, 0, 1},
                          {6, "boss_9", 3400, 0.32, 0, 0, 2},
                          {7, "boss_8", 3800, 0.34, 0, 0, 2},
                          {8, "boss_6", 4200, 0.36, 0, 0, 2},
                          {9, "boss_7", 4600, 0.38, 100, 0, 1},
                          {10, "boss_10", 5000, 0.4, 100, 0, 3}}) {
        // A new run for each case, so the search for the first boss does not find the previous
        // one.
        next_run();
        Entity& boss = boss_level(c.stage, 200);
        EXPECT_EQ(boss.kind(), kinds::find(c.boss)) << c.boss;
        EXPECT_EQ(g->count(kind_of<obj_spawner>()), 0) << c.boss;
        EXPECT_DOUBLE_EQ(boss.health_max, c.health) << c.boss;
        EXPECT_NEAR(boss.damage_power, c.power, 1e-9) << c.boss;
        EXPECT_DOUBLE_EQ(boss._shield, c.shield) << c.boss;
        EXPECT_DOUBLE_EQ(boss.shield_regen, c.shield > 0 ? 0.2 : 0) << c.boss;
        EXPECT_DOUBLE_EQ(boss.damage, c.damage) << c.boss;
        EXPECT_EQ(fight(boss).weapon_list.size(), c.mounts) << c.boss;
        EXPECT_TRUE(boss.armed) << c.boss;
        // Cutting five characters drops "boss_", so boss_10 gives s_boss_avatar_10.
        EXPECT_EQ(sc_boss_avatar(*g), "s_boss_avatar_" + std::string(c.boss).substr(5));
    }
}

TEST_F(BossTest, TheFirstBossRamsOnlyInItsEmptyMountsPhases)
{
    Entity& boss = boss_level(1, 400, 500);
    until_the_fight(boss);
    struct Phase {
        int after;
        double damage;
        bool empty_active;
    };
    int at = 0;
    for (auto [after, damage, empty_active] :
         {Phase{350, 20, true}, {370, 0, false}, {730, 20, true}, {1090, 0, false}}) {
        // The table counts from the start of the fight, so each pass runs only the difference:
        // 350, 20, 360 and 360 steps. The first two rows stand on either side of one switch.
        calm_steps(after - at);
        at = after;
        ASSERT_TRUE(boss.alive());
        EXPECT_DOUBLE_EQ(boss.damage, damage) << "step " << after;
        EXPECT_EQ(mount(boss, 0).active, empty_active) << "step " << after;
        EXPECT_EQ(mount(boss, 1).active, !empty_active) << "step " << after;
    }
}

TEST_F(BossTest, TheSecondBossRamsThroughItsFirstBfgPhaseOnly)
{
    Entity& boss = boss_level(2, 400, 500);
    until_the_fight(boss);
    calm_steps(590);
    EXPECT_DOUBLE_EQ(boss.damage, 20) << "the creation value holds until the first switch";
    calm_steps(20);
    EXPECT_DOUBLE_EQ(boss.damage, 20) << "the empty phase";
    // The three checks fall at steps 590, 610 and 1210 of the fight, the first two close around
    // the first switch.
    calm_steps(600);
    EXPECT_DOUBLE_EQ(boss.damage, 0) << "the second bfg phase";
}

TEST_F(BossTest, AFarTargetOrAPauseHoldsTheCycleAndTheFire)
{
    Entity& far = boss_level(8, 100, 1200);
    calm_steps(700);
    EXPECT_FALSE(fight(far).attack_start);
    EXPECT_EQ(fight(far).change_weapon, 0);
    // A reload of -45 is the wait that comes on top of the gun's own reload. Still finding it
    // there after 700 steps shows that the count has not begun.
    EXPECT_DOUBLE_EQ(mount(far, 1)._weapon_reload, -45);

    next_run();
    Entity& near = boss_level(8, 600, 700);
    until_the_fight(near);
    const int alarm = near.timer[timer_boss_weapon];
    for (int i = 0; i < 700; ++i) {
        // Set again before each step, so the pause holds even if a step were to clear it.
        g->pause = true;
        calm_steps(1);
    }
    EXPECT_NEAR(near.timer[timer_boss_weapon], alarm, 1) << "the cycle holds while paused";
    EXPECT_EQ(fight(near).change_weapon, 0);
}

TEST_F(BossTest, InRangeTheFirstShotComesFortyFiveStepsAndAReloadAfterTheStart)
{
    for (int stage : {5, 6}) {
        next_run();
        Entity& boss = boss_level(stage, 400, 600);
        until_the_fight(boss);
        const creature_weapon& gun = mount(boss, 0);
        const int wait = fight(boss).attack_wait + gun.weapon_reload;
        const auto fired = [&] {
            const auto shots = g->all<obj_bullet>();
            // Matched by owner, because the stage 6 boss has two mounts and the other one's bullet
            // must not end the wait.
            return std::any_of(shots.begin(), shots.end(),
                               [&](const obj_bullet* b) { return b->owner == gun.id(); });
        };
        int waited = 0;
        for (; !fired() && waited < 400; ++waited)
            calm_steps(1);
        // The step that began the fight ran inside until_the_fight and is not in waited, so one is
        // added: a wait of 75 leaves waited at 74.
        EXPECT_EQ(waited + 1, wait) << "stage " << stage << ": the start's own step counts";
    }
}

TEST_F(BossTest, TheNinthStagesBlastersBothFireFromTheStart)
{
    // Stage 6 is the one that brings boss_9.
    Entity& boss = boss_level(6, 500, 700);
    EXPECT_TRUE(mount(boss, 0).active);
    EXPECT_TRUE(mount(boss, 1).active);
    // Without change times there is no cycle to switch mounts by, which fits both being active at
    // once.
    EXPECT_TRUE(fight(boss).change_timer.empty());
    EXPECT_DOUBLE_EQ(mount(boss, 0).y - boss.y, 96);
}

TEST_F(BossTest, TheFourthBossStandsThroughItsLaserPhase)
{
    Entity& boss = boss_level(4, 300, 900);
    until_the_fight(boss);
    calm_steps(300);
    EXPECT_EQ(boss._status_temp, status_free) << "the grenade phase walks";
    // Brings the fight to step 620, by when the weapon has changed from mount 0 to mount 1.
    calm_steps(320);
    ASSERT_TRUE(boss.alive());
    EXPECT_EQ(fight(boss).change_weapon, 1);
    EXPECT_EQ(boss._status_temp, status_sleep);
    EXPECT_EQ(boss._intent, intent_stop);
}

TEST_F(BossTest, TheFourthBossStandsTwentyStepsAfterEachGrenade)
{
    Entity& boss = boss_level(4, 300, 900);
    until_the_fight(boss);
    const Kind grenade = kind_of<obj_bullet_grenade>();
    int thrown = 0;
    for (int step = 0; step < 560 && thrown < 2; ++step) {
        const int before = g->count(grenade);
        calm_steps(1);
        // A higher count marks a throw; an equal or lower one means nothing new or a grenade gone.
        if (g->count(grenade) <= before)
            continue;
        ++thrown;
        calm_steps(1); // it sees the throw in its next step
        const double x = boss.x;
        int stood = 0;
        // The cap of 60 makes a boss that stays put fail the check for 20 instead of looping on.
        for (; boss._intent == intent_stop && stood < 60; ++stood) {
            EXPECT_NEAR(boss.x, x, 8) << "it brakes to a stand, grenade " << thrown;
            calm_steps(1);
        }
        EXPECT_EQ(stood, 20) << "grenade " << thrown;
        // Steps spent standing count towards the 560 as well, so the search does not run on into
        // the later laser phase.
        step += stood;
    }
    EXPECT_EQ(thrown, 2);
}

TEST_F(BossTest, AMountSunkInAWallLiftsItsBossAPixelAStep)
{
    Entity& boss = boss_level(6, 500, 700);
    // The wall goes exactly where the mount is, so the two overlap.
    Instance& wall = g->create(kind_of<obj_wall>(), mount(boss, 1).x, mount(boss, 1).y);
    const double before = boss.y;
    g->pause = true;
    // The handler is called directly and no step is run, so the boss's own movement cannot change
    // y and a difference comes from this call alone.
    mount(boss, 1).on_collision(wall, kind_of<obj_wall>());
    EXPECT_DOUBLE_EQ(boss.y, before) << "no lift while paused";
    // The touch has to show on the boss even during a pause; only the lift waits.
    EXPECT_TRUE(boss.collision_wall);
    g->pause = false;
    mount(boss, 1).on_collision(wall, kind_of<obj_wall>());
    // Up is towards smaller y, so one call lifts by exactly one pixel.
    EXPECT_DOUBLE_EQ(boss.y, before - 1);
}

TEST_F(BossTest, KillingTheBossCountsTheKillAndRemovesItsMounts)
{
    Entity& boss = boss_level(1, 400, 500);
    // A copy of the ids, because the boss's own list may not be read once the boss is gone, while
    // ids can still be looked up.
    const std::vector<Id> mounts = fight(boss).weapon_list;
    // Far more than the boss's 1050 health and 100 shield together, so one hit kills.
    sc_target_damage(boss, 1e9, kind_of<obj_trap>());
    steps(1);
    EXPECT_EQ(g->kill, 1);
    EXPECT_EQ(g->count(kind_of<boss_fly>()), 0);
    for (Id m : mounts)
        EXPECT_EQ(g->find(m), nullptr);
}

} // namespace
} // namespace qx3
