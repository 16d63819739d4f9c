// Shooting: the target chosen every 30 steps, the lead aim, the reload and bursts, the hold
// while the shooter is in a wall, the shooting distance and the beam's switch.

#include "combat/bullet_blaster.h"
#include "combat/bullet_laser.h"
#include "engine/maths.h"
#include "tests/combat/arena.h"
#include "tests/stand_in.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::Arena;

TEST(ShootTarget, TheNearestVisibleFoeIsChosenOnTheThirtiethStep)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    a.foe(900, 400);
    auto& near = a.foe(700, 400);
    auto& hidden = a.foe(450, 600); // nearest, but behind a wall
    // The sight line to the hidden foe, about 206 px away, meets the wall's top edge at x 420. The
    // mate beside the shooter is nearer than any foe and must be passed over as well.
    a.wall(380, 480, 200, 40);
    a.mate(420, 400);
    a.steps(29);
    EXPECT_EQ(s._target_shoot, none) << "no target before the first choice";
    a.steps(1);
    EXPECT_EQ(s._target_shoot, near.id());
    a.g->destroy(near);
    a.steps(1);
    EXPECT_EQ(s._target_shoot, none) << "a vanished target is dropped at once";
    // This ends on step 60 of the run. The choice keeps its 30-step rhythm and is not brought
    // forward by the loss of the target.
    a.steps(29);
    EXPECT_NE(s._target_shoot, hidden.id());
    EXPECT_NE(s._target_shoot, none) << "and the next choice finds the other";
}

TEST(ShootTarget, WithoutTheWallTestTheNearestIsChosenThroughWallsAndAtAnyDistance)
{
    Arena a;
    auto& s = a.shooter(400, 400, "laser_1_launcher");
    auto& far = a.foe(2400, 400);
    a.wall(1000, 0, 48, 1600);
    a.steps(30);
    EXPECT_EQ(s._target_shoot, far.id());
}

TEST(ShootAim, LeadsTheTargetByItsLastMoveTimesTheScaleHeldToTheVizorDistance)
{
    struct Case {
        double hspeed, vspeed, lead_x, lead_y;
    };
    // blaster_1: vizor_scale 16, vizor_distance 192
    for (auto [hs, vs, lx, ly] :
         {Case{0, 0, 0, 0}, {3, 0, 48, 0}, {-2, 1, -32, 16}, {20, -15, 192, -192}}) {
        Arena a;
        auto& s = a.shooter(400, 400, "blaster_1");
        s.weapon_y = -10;
        // About 1000 px away, so half the distance exceeds 192 and the vizor distance alone limits
        // the lead. The last row shows the limit: 20 * 16 = 320 and -15 * 16 = -240 are held to
        // 192 and -192, each axis by itself.
        auto& f = a.foe(1400, 300);
        f.hspeed = hs;
        f.vspeed = vs;
        a.steps(30);
        ASSERT_EQ(s._target_shoot, f.id());
        EXPECT_NEAR(sc_shoot_direction_target(s), point_direction(400, 390, f.x + lx, f.y + ly),
                    1e-9)
            << hs << " " << vs;
    }
}

TEST(ShootAim, TheLeadOfANearTargetIsHeldToHalfItsDistance)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    auto& f = a.foe(460, 400);
    a.steps(30);
    ASSERT_EQ(s._target_shoot, f.id());
    f.vspeed = -8; // a lead of 128 straight up, held to half the distance
    a.steps(1);
    const double half = point_distance(400, 400, f.x, f.y) / 2;
    EXPECT_NEAR(sc_shoot_direction_target(s), point_direction(400, 400, f.x, f.y - half), 1e-9);
}

TEST(ShootAim, TheBarrelAngleStaysWithinOneTurn)
{
    Arena a;
    // The target's direction is about 2.9 degrees, so the short way from 350 crosses 360. Without
    // wrapping, the barrel would end at 362.9.
    auto& s = a.shooter(400, 400, "blaster_1", 350);
    a.foe(800, 380);
    a.steps(40);
    EXPECT_GE(s.weapon_angle, 0);
    EXPECT_LT(s.weapon_angle, 360);
    EXPECT_NEAR(s.weapon_angle, point_direction(400, 400, 800, 380), 1e-9);
}

TEST(ShootReload, Blaster3FiresABurstOfFourThreeStepsApartThenWaitsItsReload)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_3");
    a.foe(800, 400);
    // The first shot comes with the first target on step 30, three more follow 3 apart, and the
    // reload of 30 counts from the last: 39 + 30 = 69.
    EXPECT_EQ(a.shots(s, 70), (std::vector<int>{30, 33, 36, 39, 69}));
}

TEST(ShootReload, LosingTheTargetMidBurstMakesTheNextShotWaitAFullReload)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_3");
    auto& first = a.foe(800, 400);
    a.foe(1000, 400);
    EXPECT_EQ(a.shots(s, 33), (std::vector<int>{30, 33}));
    a.g->destroy(first);
    // The second target is chosen on step 60, but the reload counts from the shot on step 33 and
    // is full on step 63. An unbroken burst would have fired on step 36.
    EXPECT_EQ(a.shots(s, 30), (std::vector<int>{30})) << "the step 63 of the run";
    EXPECT_EQ(s._weapon_number[0], 1) << "a new burst began";
}

TEST(ShootReload, ABoostedCounterStopsExactlyAtItsGoal)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1"); // reload 8, ready at 4
    // 1.2 does not divide 8: the seventh step would overshoot to 8.4 unless the counter were
    // stopped.
    s._boost_weapon_reload = 1.2;
    a.foe(800, 400);
    a.steps(30);
    const std::vector<int> fired = a.shots(s, 14);
    // 0, 1.2, ... 7.2, then 8 exactly on the 7th step after the shot
    EXPECT_EQ(fired, (std::vector<int>{7, 14}));
}

TEST(ShootReload, AnOutsideDelayRunsOffByOneAStepWhateverTheBoost)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    s._boost_weapon_reload = 3;
    s._weapon_reload = -5;
    // -5 + 3 = -2. Were the boost of 3 applied, the counter would have reached 4.
    a.steps(3);
    EXPECT_DOUBLE_EQ(s._weapon_reload, -2);
}

TEST(ShootHold, AShooterInAWallAimsAndStaysReadyButNeverFires)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1", 90);
    a.wall(410, 370, 60, 60); // over its right side; its sight to the left is clear
    auto& f = a.foe(100, 400);
    EXPECT_TRUE(a.shots(s, 90).empty());
    EXPECT_DOUBLE_EQ(s._weapon_reload, 8) << "the counter stays full";
    EXPECT_NEAR(angle_difference(s.weapon_angle, point_direction(400, 400, f.x, f.y)), 0, 1e-9)
        << "the barrel keeps aiming";
    EXPECT_EQ(a.count<obj_bullet_blaster>(), 0);
}

TEST(ShootDistance, ATargetBeyondTheDistanceIsAimedAtAndFiredAtOnceWithin)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    auto& f = a.foe(1100, 400); // 700 px: beyond 640
    EXPECT_TRUE(a.shots(s, 60).empty());
    EXPECT_EQ(s._target_shoot, f.id()) << "chosen all the same";
    // 600 px, inside 640. The counter filled up while the target was out of reach, so the shot
    // follows in the first step.
    f.x = 1000;
    a.g->moved(f);
    EXPECT_EQ(a.shots(s, 1), (std::vector<int>{1}));
}

TEST(ShootBarrel, ALongReloadHoldsTheBarrelForThirtyStepsAfterEachShot)
{
    Arena a;
    auto& s = a.shooter(400, 400, "railgun_1"); // reload 90
    auto& f = a.foe(800, 400);
    // The counter is full after 45 steps, so it started at 45, half its reload; the target was
    // already chosen on step 30.
    a.steps(45); // the first shot at step 45, when the counter reaches 90
    ASSERT_DOUBLE_EQ(s._weapon_reload, 0);
    // Moving the foe changes the direction to aim in; otherwise a barrel that stays still would
    // not show that it is held.
    f.y = 100;
    a.g->moved(f);
    const double held = s.weapon_angle;
    a.steps(30);
    EXPECT_DOUBLE_EQ(s.weapon_angle, held);
    a.steps(1);
    EXPECT_NE(s.weapon_angle, held);
}

TEST(ShootBeam, OnlyItsOwnShootersTargetSwitchesABeamOn)
{
    Arena a;
    auto& idle = a.shooter(400, 400, "laser_1");
    auto& busy = a.shooter(2000, 400, "laser_1");
    a.foe(2300, 400);
    a.steps(30);
    // Finds a beam by its owner, since each shooter here has one whether or not it is on. The cast
    // of the null result gives both returns the same type, which the lambda needs.
    const auto beam_of = [&](const Entity& owner) {
        for (auto* b : a.g->all<obj_bullet_laser>())
            if (b->owner == owner.id())
                return b;
        return static_cast<obj_bullet_laser*>(nullptr);
    };
    ASSERT_TRUE(beam_of(idle) && beam_of(busy));
    EXPECT_TRUE(beam_of(busy)->active);
    EXPECT_FALSE(beam_of(idle)->active) << "its foe is beyond its shooting distance";
}

TEST(ShootProduct, TheShotCarriesItsShootersSideColourPowerAndTargetKinds)
{
    Arena a;
    // At angle 0 the muzzle offset falls wholly on x, so the expected position is the shooter's x
    // plus the scaled weapon length. The damage is the base 8 times power 2 times boost 1.5, that
    // is 24.
    auto& s = a.shooter(400, 400, "blaster_1", 0);
    s.weapon_color = 0x00FF00;
    s.damage_power = 2;
    s._boost_weapon_damage = 1.5;
    auto& f = a.foe(800, 400);
    s._target_shoot = f.id();
    sc_shoot_product(s);
    auto* shot = a.g->first<obj_bullet_blaster>();
    ASSERT_TRUE(shot);
    EXPECT_DOUBLE_EQ(shot->x, 400 + s.weapon_length * s.weapon_scale) << "made at the muzzle";
    EXPECT_EQ(shot->owner, s.id());
    EXPECT_EQ(shot->target, f.id());
    EXPECT_EQ(shot->kill_id, kind_of<test::dummy_mate>());
    EXPECT_EQ(shot->target_shoot_type, s.target_shoot_type);
    EXPECT_EQ(shot->blend, Color{0x00FF00});
    EXPECT_DOUBLE_EQ(shot->damage, 8 * 3);
    EXPECT_LE(std::abs(angle_difference(shot->direction(), 0)), 5) << "within its spread";
}

} // namespace
} // namespace qx3

namespace qx3 {
namespace {

TEST(ShootHero, TheHeroAimsAtTheNearestEnemyAndShootsIt)
{
    const Kind enemy = test::stand_in_kind("enemy", test::stand_in_kind("creature"));
    Arena a;
    a.wall(0, 648, 3200, 48);
    auto& e = a.g->create(enemy, 900, 560).as<Entity>();
    sc_param_body(e);
    actor& hero = a.hero(600, 600);
    sc_weapon_param(hero, "blaster_1");
    a.steps(90); // his first choice on the 30th step, then his barrel turns to it
    EXPECT_EQ(hero._target_shoot, e.id());
    // The barrel turns by a limited amount each step and may lag the aim, so it is asked to be
    // within one step's turn, not exactly on it.
    EXPECT_LT(std::abs(angle_difference(
                  hero.weapon_angle,
                  point_direction(hero.x + hero.weapon_x, hero.y + hero.weapon_y, e.x, e.y))),
              hero.weapon_rotate_add[0] + 1e-9);
    EXPECT_LT(e._health, 100) << "his bolts hit it";
}

} // namespace
} // namespace qx3
