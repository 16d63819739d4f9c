// Launchers and the turret: what a broken launcher leaves, whose kill a launcher's is, how
// each kind fires, the wait after the hero's return and at the win, and the turret held off
// and switched on by its own buttons only.

#include "assets/art.h"
#include "combat/bullet_laser.h"
#include "combat/bullet_rocket.h"
#include "combat/creature.h"
#include "combat/launcher.h"
#include "combat/obj_launcher_crash.h"
#include "combat/obj_turel.h"
#include "core/balance_config.h"
#include "core/kind_names.h"
#include "core/respawn_table.h"
#include "engine/maths.h"
#include "level/hero_respawn.h"
#include "presentation/particle_wave.h"
#include "tests/combat/arena.h"
#include "world/obj_button_laser.h"
#include "world/obj_trap.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

// A hero who tells, as he goes, which side killed him.
class hero_witness : public actor {
public:
    QX3_KIND(hero_witness, actor)
    void on_destroy() override
    {
        // The killer is copied into a Kind kept outside the hero, and before the base's on_destroy
        // runs, so a test can read it once he is gone. With no Kind set there is nothing to tell.
        if (seen)
            *seen = killer;
        actor::on_destroy();
    }
    Kind* seen = nullptr;
};

// An enemy that only stands where it is put and takes its hits.
class enemy_standing : public enemy {
public:
    QX3_KIND(enemy_standing, enemy)
    void on_create() override
    {
        enemy::on_create();
        sc_param_body(*this);
        sc_param_health(*this, 1000, 0, 0, 0);
    }
    void on_step() override {}
};

struct Range : test::Arena {
    static constexpr double floor_y = 1200;

    Range()
    {
        add_game_sprites(g->sprites);
        sc_balance_config(*g);
        sc_color_config(*g);
        wall(0, floor_y, 3200, 48);
    }
    template <class H = actor> H& still_hero(double x)
    {
        H& h = g->create<H>(x, floor_y - 24);
        h.gravity_air = 0;
        return h;
    }
    // A loaded launcher with its barrel on `aim`, choosing its target in the next step.
    template <class L> L& launcher(double x, double y, double aim)
    {
        L& l = g->create<L>(x, y);
        l.weapon_angle = aim;
        l._target_shoot_timer = 1;
        // The counter runs up to weapon_reload, where the gun is ready, and a shot puts it back to
        // 0. Starting full lets a launcher already on its aim fire in the first step.
        l._weapon_reload = l.weapon_reload;
        return l;
    }
    // The steps, counted from 1, on which the launcher fired within the next n steps: its
    // counter drops to 0 from above, not on its way up from a wait.
    std::vector<int> fired(const Entity& l, int n)
    {
        std::vector<int> out;
        for (int k = 1; k <= n; ++k) {
            const double before = l._weapon_reload;
            steps(1);
            // The value before the step tells a shot from a wait. After the hero's return a
            // blaster's counter starts at 8 - 60 = -52 and reaches 0 on the 52nd step without a
            // shot; the value before was -1, so it is not counted. On the 60th step it is ready
            // again, and the shot drops it from above 0.
            if (l._weapon_reload == 0 && before > 0)
                out.push_back(k);
        }
        return out;
    }
    enemy_standing& enemy_at(double x) { return g->create<enemy_standing>(x, floor_y - 24); }
    // A hero-side rocket gun set on a launcher.
    test::test_shooter& rocket_gun(double x, double y, const Entity& target)
    {
        auto& s = shooter(x, y, "rocket_1");
        s.kill_id = kind_of<actor>();
        s.target_shoot_type = {kind_of<obj_launcher>()};
        s.weapon_angle = point_direction(x, y, target.x, target.y);
        return s;
    }
    int trap_waves() const
    {
        return static_cast<int>(std::ranges::count_if(
            g->all<particle_wave>(), [&](auto* w) { return w->tint == g->ds_color.trap; }));
    }
    std::vector<int> debris_frames() const
    {
        std::vector<int> frames;
        for (const obj_launcher_crash* piece : g->all<obj_launcher_crash>())
            frames.push_back(piece->frame);
        // Sorted, so the order in which the pieces were made does not matter, but the lists the
        // tests expect must be ascending.
        std::ranges::sort(frames);
        return frames;
    }
};

// Shoots a launcher of kind L down with a real rocket from 400 px to its left, then checks what
// lies there on the step it goes. The limit of 240 steps makes a miss end at the ASSERT and not in
// an endless loop.
template <class L> void broken_by_a_rocket(std::vector<int> frames, const char* what)
{
    Range r;
    L& l = r.launcher<L>(1600, 600, 0);
    l._health = 1;
    const Id id = l.id();
    r.rocket_gun(1200, 600, l);
    for (int k = 0; k < 240 && r.g->exists(id); ++k)
        r.steps(1);
    ASSERT_FALSE(r.g->exists(id)) << what;
    EXPECT_EQ(r.debris_frames(), frames) << what;
    EXPECT_EQ(r.trap_waves(), 1) << what;
    EXPECT_EQ(r.g->count(kind_of<obj_meat>()), 2) << what << ": its pieces count as meat";
}

TEST(LauncherCrash, EachKindBreaksIntoItsOwnPiecesAndAWaveInTheTrapColour)
{
    broken_by_a_rocket<obj_launcher_blaster>({2, 3}, "blaster");
    broken_by_a_rocket<obj_launcher_laser>({2, 4}, "laser");
    broken_by_a_rocket<obj_launcher_rocket>({0, 1}, "rocket");
}

TEST(LauncherCrash, ThePiecesLieTwelveSecondsThenFade)
{
    Range r;
    auto& l = r.launcher<obj_launcher_rocket>(1600, 600, 0);
    r.g->destroy(l);
    ASSERT_EQ(r.g->count(kind_of<obj_launcher_crash>()), 2);
    // At 60 steps a second, 720 steps are the twelve seconds. Step 721 is the first to take health
    // off the pieces, and by step 771 they are gone.
    r.steps(720);
    for (const obj_launcher_crash* piece : r.g->all<obj_launcher_crash>())
        EXPECT_DOUBLE_EQ(piece->_health, piece->health_max) << "still whole after 720 steps";
    r.steps(1);
    for (const obj_launcher_crash* piece : r.g->all<obj_launcher_crash>())
        EXPECT_LT(piece->_health, piece->health_max) << "fading from the next";
    r.steps(50);
    EXPECT_EQ(r.g->count(kind_of<obj_launcher_crash>()), 0) << "gone 50 steps later";
}

TEST(LauncherFire, AHeroKilledByALauncherIsATrapsKill)
{
    Range r;
    Kind seen;
    auto& h = r.still_hero<hero_witness>(1000);
    h.seen = &seen;
    h._health = 1;
    h._shield = 0;
    r.launcher<obj_launcher_blaster>(1400, Range::floor_y - 24, 180);
    for (int k = 0; k < 120 && !seen; ++k)
        r.steps(1);
    // The kind told is obj_trap's and not the launcher's own, so code that asks who killed the
    // hero sees a trap.
    EXPECT_EQ(seen, kind_of<obj_trap>());
}

TEST(LauncherFire, TheBlasterFiresEvery8StepsAtAHeroWithin800OnceItsBarrelIsOnTheAim)
{
    struct Case {
        const char* what;
        double hero_x, barrel;
        std::vector<int> shots;
    };
    // The launcher stands at 1750: a hero at 1000 is 750 px away and within reach, one at 700 is
    // 1050 px away and draws no shot. Eight steps apart from step 1 gives 1, 9, 17 and 25; the
    // next would be 33, past the 30 watched.
    for (const auto& c :
         {Case{"aimed", 1000, 180, {1, 9, 17, 25}}, Case{"out of reach", 700, 180, {}}}) {
        Range r;
        r.still_hero(c.hero_x);
        auto& l = r.launcher<obj_launcher_blaster>(1750, Range::floor_y - 24, c.barrel);
        EXPECT_EQ(r.fired(l, 30), c.shots) << c.what;
    }
}

TEST(LauncherFire, ABarrelTurnedAwayFiresOnlyOnceWithin3DegreesOfTheAim)
{
    Range r;
    r.still_hero(1000);
    auto& l = r.launcher<obj_launcher_blaster>(1750, Range::floor_y - 24, 0);
    int first = 0;
    // One step at a time, so that weapon_angle is read below on the very step of the first shot.
    // The barrel starts at 0 with the hero at 180. A result of 1 would mean a shot without turning
    // and 0 no shot in 60 steps; ASSERT_GT rejects both.
    for (int k = 1; k <= 60 && !first; ++k)
        if (!r.fired(l, 1).empty())
            first = k;
    ASSERT_GT(first, 1);
    EXPECT_LE(std::abs(angle_difference(180, l.weapon_angle)), 3);
}

TEST(LauncherFire, TheRocketLauncherFiresEvery90StepsASlowRocketThatSpeedsUpTo10)
{
    Range r;
    r.still_hero(1000);
    auto& l = r.launcher<obj_launcher_rocket>(1700, Range::floor_y - 24, 180);
    EXPECT_EQ(r.fired(l, 181), (std::vector<int>{1, 91, 181}));
    // The last rocket in the list is taken for the one step 181 has just fired. It still has its
    // starting speed of 2.5, and the next step adds 0.25; the earlier ones were fired 90 and 180
    // steps before.
    const auto* rocket = r.g->all<obj_bullet_rocket_1_launcher>().back();
    r.steps(1);
    EXPECT_DOUBLE_EQ(rocket->speed_max, 10);
    EXPECT_NEAR(rocket->speed(), 2.5 + 0.25, 1e-9);
}

TEST(LauncherFire, TheLaserBurnsAtAHeroBehindAWallFaintAndHarmless)
{
    Range r;
    auto& hero = r.still_hero(600);
    auto& l = r.launcher<obj_launcher_laser>(1500, Range::floor_y - 24, 180);
    // The wall stands between the two and reaches from y 900 down to the floor at 1200, so it cuts
    // the straight line between them at y 1176.
    r.wall(1100, 900, 48, 300);
    r.steps(1);
    EXPECT_EQ(l._target_shoot, hero.id()) << "chosen through the wall";
    r.steps(20);
    const auto* beam = r.g->first<obj_bullet_laser_1_launcher>();
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->active) << "its beam burns";
    EXPECT_FALSE(beam->hurting) << "faint";
    EXPECT_DOUBLE_EQ(hero._health, hero.health_max) << "and harmless";
}

TEST(LauncherWait, AfterTheHerosReturnAFullLauncherWaits60Steps)
{
    Range r;
    sc_respawn_config(*r.g);
    r.g->game_mode = mode_stage;
    r.g->ds_respawn.respawn = true;
    r.g->ds_respawn.x = 1000;
    r.g->ds_respawn.y = Range::floor_y - 24;
    // The launcher has to stand before sc_respawn_actor runs, since that call is what sets its
    // counter back.
    auto& l = r.launcher<obj_launcher_blaster>(1600, Range::floor_y - 24, 180);
    sc_respawn_actor(*r.g);
    ASSERT_DOUBLE_EQ(l._weapon_reload, l.weapon_reload - 60);
    EXPECT_EQ(r.fired(l, 60), std::vector<int>{60});
}

TEST(LauncherWait, WhilePausedItHoldsItsFireAndItsCounter)
{
    Range r;
    r.still_hero(1300);
    auto& l = r.launcher<obj_launcher_blaster>(1600, Range::floor_y - 24, 180);
    sc_pause(*r.g, true);
    EXPECT_EQ(r.fired(l, 30), std::vector<int>{});
    EXPECT_DOUBLE_EQ(l._weapon_reload, l.weapon_reload);
    sc_pause(*r.g, false);
    EXPECT_EQ(r.fired(l, 1), std::vector<int>{1});
}

TEST(LauncherWait, AtTheWinItStopsShootingAndStays)
{
    Range r;
    r.still_hero(1300);
    auto& blaster = r.launcher<obj_launcher_blaster>(1600, Range::floor_y - 24, 180);
    r.launcher<obj_launcher_laser>(1700, Range::floor_y - 24, 180);
    r.steps(20);
    r.g->win = true;
    // One step under the win goes by before the count starts, so a shot in that step is not held
    // against the blaster.
    r.steps(1);
    EXPECT_EQ(r.fired(blaster, 60), std::vector<int>{});
    EXPECT_EQ(r.g->count(kind_of<obj_launcher>()), 2);
    // The beam object stays in the room with its launcher; it is the active flag that has to go
    // off.
    EXPECT_FALSE(r.g->first<obj_bullet_laser_1_launcher>()->active) << "no beam left burning";
}

struct TurretRange : Range {
    obj_turel& turret(double x, int index)
    {
        auto& t = g->create<obj_turel>(x, floor_y - 24);
        t.index = index;
        t.weapon_angle = 0;
        return t;
    }
    obj_button_turel& button(double x, int index)
    {
        auto& b = g->create<obj_button_turel>(x, floor_y - 16);
        b.index = index;
        return b;
    }
};

TEST(Turret, OffItNeverBurnsOnItFindsAndBurnsTheNearestEnemyInSight)
{
    TurretRange r;
    auto& t = r.turret(1000, 1);
    auto& near = r.enemy_at(1400);
    auto& far = r.enemy_at(1550);
    r.steps(120);
    EXPECT_EQ(t._status, status_sleep);
    EXPECT_EQ(r.taken(near), 0) << "off, it does not burn";
    const auto* beam = r.g->first<obj_bullet_laser_1_launcher>();
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->active);
    t._status = status_active;
    r.steps(30);
    EXPECT_EQ(t._target_shoot, near.id()) << "on, it chooses within 30 steps";
    r.steps(60);
    EXPECT_GT(r.taken(near), 0);
    EXPECT_EQ(r.taken(far), 0);
    r.wall(1200, 900, 48, 300);
    // No step runs between the placing of the wall and this reading, so damage found after it
    // would have come through the wall.
    const double before = r.taken(near);
    r.steps(30);
    EXPECT_EQ(r.taken(near), before) << "not through a wall";
}

TEST(Turret, ItsButtonSwitchesOnlyTheTurretsOfItsGroup)
{
    TurretRange r;
    auto& mine = r.turret(600, 1);
    auto& other = r.turret(800, 2);
    r.button(300, 1);
    // He is created at the button's x, and that is the press. Both turrets stand 300 px or more
    // from him, so what tells them apart is their index.
    r.still_hero(300);
    r.steps(2);
    EXPECT_EQ(mine._status, status_active);
    EXPECT_EQ(other._status, status_sleep);
}

TEST(Turret, EnemiesAndTheirShotsPassItBy)
{
    TurretRange r;
    auto& t = r.turret(1300, 1);
    auto& hero = r.still_hero(1000);
    // With no shield and no regeneration a hit goes to his health and can still be seen there
    // after 60 steps.
    hero._shield = hero.shield_regen = hero.health_regen = 0;
    // All stand at one height: hero 1000, turret 1300, walker 1450, gun 1600. A bolt flying left
    // has to cross the turret before it reaches the hero, so his lost health proves it was let
    // through.
    auto& walker = r.g->create<enemy_ground_2>(1450, Range::floor_y - 24);
    walker.gravity_air = 0;
    auto& gun = r.shooter(1600, Range::floor_y - 24, "blaster_1", 180);
    gun.kill_id = named_enemy();
    gun.target_shoot_type = walker.target_shoot_type;
    gun._target_shoot_timer = 1;
    for (int k = 0; k < 60; ++k) {
        r.steps(1);
        // Checked after each step, as a target chosen and dropped again would be missed at the
        // end.
        ASSERT_NE(walker._target_shoot, t.id());
        ASSERT_NE(walker._target_move, t.id());
        ASSERT_NE(gun._target_shoot, t.id());
    }
    EXPECT_EQ(gun._target_shoot, hero.id());
    EXPECT_LT(hero._health, hero.health_max) << "its bolts passed through the turret to him";
}

} // namespace
} // namespace qx3
