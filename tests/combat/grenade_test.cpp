// Grenades: the lob's speed and angle, bouncing, sticking and being taken over by a body of a
// later kind, every fuse (the throw's, the body's, the bomb-gun's wall, the loss of the body,
// the room's bottom, a killing hit), the fuse held while paused, and the boss's steep throw.

#include "combat/bullet_grenade.h"
#include "combat/damage.h"
#include "core/create.h"
#include "engine/maths.h"
#include "tests/combat/arena.h"
#include "world/obj_trap.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx3 {
namespace {

using test::Arena;

double speed_of(const Entity& e)
{
    return std::hypot(e._hspeed, e._vspeed);
}

double heading_of(const Entity& e)
{
    return point_direction(0, 0, e._hspeed, e._vspeed);
}

// A room with a floor at y 900 and a shooter of the heroes' side.
struct Yard : Arena {
    Yard()
    {
        wall(0, 900, 3200, 48);
        s = &shooter(400, 876, "grenade_1");
    }
    // A grenade of the bullet's kind thrown from (x, y) along `direction` at a target, with
    // the shooter's set-up and its target kinds, as the shot production makes it.
    obj_bullet_grenade& grenade(double x, double y, double direction, Id target = none,
                                const std::string& bullet = "grenade_1")
    {
        const Kind kind = kinds::find(g->ds_bullet.find(bullet)->object);
        auto& gr = instance_create(*g, x, y, kind)->as<obj_bullet_grenade>();
        gr.target = target;
        gr.set_direction(direction);
        gr.owner = s->id();
        gr.weapon_type = weapon_grenade;
        gr.bullet = bullet;
        sc_bullet_param(gr);
        gr.target_shoot_type = s->target_shoot_type;
        return gr;
    }
    test::test_shooter* s = nullptr;
};

TEST(GrenadeLob, TheSpeedGrowsWithTheDistanceAndTheNearestPathWins)
{
    struct Case {
        double tx, ty, barrel;
        double speed, angle;
    };
    // From (1000, 800): to the right the angles run from the barrel's up by 54, to the left
    // or at the same x from 60 below it to 6 below.
    for (auto c : {Case{2200, 800, 0, 32, 24}, // 960 px or more away: the fastest
                   Case{3000, 800, 0, 32, 24}, Case{1400, 800, 0, 18, 24},
                   Case{1400, 600, 20, 8 + 24 * std::hypot(400.0, 200.0) / 960, 56},
                   Case{600, 800, 180, 18, 156},
                   Case{1000, 500, 120, 15.5, 90}, // the same x: as to the left
                   Case{1000, 1100, 300, 15.5, 270},
                   Case{1000, 800, 45, 8, 45}}) { // beside it: no path comes nearer, all tie
        Yard y;
        auto& target = y.foe(c.tx, c.ty);
        auto& gr = y.grenade(1000, 800, c.barrel, target.id());
        EXPECT_NEAR(speed_of(gr), c.speed, 1e-9) << c.tx << "," << c.ty;
        EXPECT_NEAR(heading_of(gr), c.angle, 1e-9) << c.tx << "," << c.ty;
    }
}

TEST(StickyBomb, BouncesAndWithNoBodyBurstsOnThe180thStepAfterTheThrow)
{
    Yard y;
    auto& gr = y.grenade(1000, 700, 270);
    const Id id = gr.id();
    bool fell = false, bounced = false;
    for (int k = 1; k < 180; ++k) {
        y.steps(1);
        ASSERT_TRUE(y.g->exists(id)) << k;
        fell = fell || gr._vspeed > 2;
        bounced = bounced || (fell && gr._vspeed < -2);
    }
    EXPECT_TRUE(bounced);
    y.steps(1);
    EXPECT_FALSE(y.g->exists(id));
}

TEST(Grenade, StuckTheStickyBombBurstsAfterItsFuseTheBombGunsAStepAfterTheTouch)
{
    struct Case {
        const char* bullet;
        int after; // steps from the move that brought it onto the body to its burst
    };
    for (auto [bullet, after] : {Case{"grenade_1", 60}, {"grenade_2", 1}, {"grenade_3", 1}}) {
        Yard y;
        auto& foe = y.foe(1100, 876);
        auto& gr = y.grenade(1050, 870, 0, none, bullet);
        const Id id = gr.id();
        bool reached = false;
        for (int k = 1; k <= 10 && !reached; ++k) {
            y.steps(1);
            reached = !y.g->exists(id) || gr._status == status_active;
        }
        ASSERT_TRUE(reached) << bullet;
        if (after > 1) {
            EXPECT_EQ(gr.target, foe.id());
            y.steps(after - 2);
            ASSERT_TRUE(y.g->exists(id)) << bullet;
            y.steps(1);
        }
        EXPECT_FALSE(y.g->exists(id)) << bullet;
        EXPECT_GT(y.taken(foe), 0) << bullet;
    }
}

TEST(StickyBomb, FollowsTheBodyAndBurstsAtOnceWhereItWasWhenItGoes)
{
    Yard y;
    auto& foe = y.foe(1100, 876);
    auto& bystander = y.foe(1100, 780);
    auto& gr = y.grenade(1080, 870, 90);
    y.steps(1);
    ASSERT_EQ(gr._status, status_active);
    const double dx = gr.x - foe.x, dy = gr.y - foe.y;
    foe.x = 1300;
    bystander.x = 1300;
    y.steps(1);
    EXPECT_DOUBLE_EQ(gr.x, 1300 + dx) << "it rides on the body";
    EXPECT_DOUBLE_EQ(gr.y, 876 + dy);
    y.g->destroy(foe);
    const Id id = gr.id();
    y.steps(1);
    EXPECT_FALSE(y.g->exists(id));
    EXPECT_GT(y.taken(bystander), 0) << "the blast was where the body had been";
}

TEST(Grenade, ABodyOfALaterKindInItsListTakesItOver)
{
    Yard y;
    auto& foe = y.foe(1100, 876);
    auto& other = y.mate(1104, 876);
    auto& gr = y.grenade(1100, 870, 0);
    gr.target_shoot_type = {kind_of<test::dummy_foe>(), kind_of<test::dummy_mate>()};
    sc_collision_bullet(gr);
    EXPECT_EQ(gr.target, other.id());
    EXPECT_EQ(gr._status, status_active);
    EXPECT_NE(gr.target, foe.id());
    EXPECT_DOUBLE_EQ(gr.target_x, -4);
}

TEST(BombGun, BurstsOnItsFirstWallContactWhereTheStickyBombBouncesOff)
{
    for (bool bomb_gun : {true, false}) {
        Yard y;
        y.wall(1100, 600, 48, 300);
        auto& bystander = y.foe(1060, 760); // high, out of the grenade's way
        auto& gr = y.grenade(1040, 860, 0, none, bomb_gun ? "grenade_2" : "grenade_1");
        gr._hspeed = 12;
        gr._vspeed = 0;
        const Id id = gr.id();
        bool touched = false;
        for (int k = 0; k < 20 && y.g->exists(id) && !touched; ++k) {
            y.steps(1);
            touched = y.g->exists(id) && (gr._right || gr._bottom);
        }
        EXPECT_EQ(y.g->exists(id), !bomb_gun);
        EXPECT_EQ(y.taken(bystander) > 0, bomb_gun);
    }
}

TEST(Grenade, FallingBelowTheRoomItBurstsThere)
{
    Arena a;
    auto& s = a.shooter(400, 400, "grenade_1");
    auto& near_bottom = a.foe(1000, 1500);
    auto& gr = a.g->create<obj_bullet_grenade>(1060, 1560);
    gr.owner = s.id();
    gr.weapon_type = weapon_grenade;
    gr.bullet = "grenade_1";
    gr.set_direction(270);
    sc_bullet_param(gr);
    gr.target_shoot_type = s.target_shoot_type;
    gr.collision_target = false;
    const Id id = gr.id();
    a.steps(10);
    EXPECT_FALSE(a.g->exists(id));
    EXPECT_GT(a.taken(near_bottom), 0);
}

TEST(Grenade, AKillingHitBurstsIt)
{
    Yard y;
    auto& bystander = y.foe(1100, 876);
    auto& gr = y.grenade(1060, 800, 90);
    sc_target_damage(gr, infinite, kind_of<obj_trap>());
    EXPECT_FALSE(gr.alive());
    EXPECT_GT(y.taken(bystander), 0);
}

TEST(Grenade, ItsFuseAndFlightAreHeldWhilePaused)
{
    Yard y;
    auto& gr = y.grenade(1000, 600, 90);
    y.steps(5);
    const int fuse = gr._explosion_timer;
    const double x = gr.x, y0 = gr.y;
    sc_pause(*y.g, true);
    y.steps(300);
    EXPECT_EQ(gr._explosion_timer, fuse);
    EXPECT_DOUBLE_EQ(gr.x, x);
    EXPECT_DOUBLE_EQ(gr.y, y0);
    sc_pause(*y.g, false);
    y.steps(1);
    EXPECT_EQ(gr._explosion_timer, fuse - 1);
}

TEST(BossGrenade, ThrownAgainItRisesAtLeastItsAngleOnItsSide)
{
    struct Case {
        double hspeed, vspeed;
        bool right, kept;
    };
    for (auto c : {Case{10, 10, true, false},   // down to the right: exactly d
                   Case{-10, 10, false, false}, // down to the left: exactly 180 - d
                   Case{10, -2, true, false},   // shallow: raised to d
                   Case{2, -20, true, true},    // steeper than any d: kept
                   Case{-2, -20, false, true}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            Yard y;
            y.g->random.reseed(static_cast<std::uint64_t>(seed));
            auto& foe = y.foe(1500, 876);
            auto& gr = y.grenade(1000, 500, 0, foe.id(), "grenade_1_boss");
            gr._hspeed = c.hspeed;
            gr._vspeed = c.vspeed;
            const double before = heading_of(gr);
            gr.on_timer(1);
            const double speed = speed_of(gr), heading = heading_of(gr);
            EXPECT_GE(speed, 16);
            EXPECT_LT(speed, 24);
            if (c.kept) {
                EXPECT_NEAR(heading, before, 1e-9);
                continue;
            }
            const double rise = c.right ? heading : 180 - heading;
            EXPECT_GE(rise, 36) << c.hspeed << "," << c.vspeed;
            EXPECT_LT(rise, 54) << c.hspeed << "," << c.vspeed;
        }
    }
}

} // namespace
} // namespace qx3
