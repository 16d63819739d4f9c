// Projectiles: bolts that hit along their last move and pass their own side, the railgun's
// hit, after-blast and two waves, the bfg ball's burst in mid-air, beams that follow their
// owner and end with it, the boss's charge and the launcher's faint beam behind a wall, and
// shots that stand still while the world is paused.

#include "combat/bullet_bfg.h"
#include "combat/bullet_blaster.h"
#include "combat/bullet_laser.h"
#include "combat/bullet_railgun.h"
#include "engine/maths.h"
#include "presentation/particle_wave.h"
#include "tests/combat/arena.h"
#include "tests/hearing.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

using test::Arena;

// Finds a beam by its owner's id and returns the first match. Null means the owner has no beam of
// type T, so callers assert the result before they use it; after a change of weapon, null is the
// answer a test expects.
template <class T> T* beam_of(Arena& a, const Entity& owner)
{
    for (T* b : a.g->all<T>())
        if (b->owner == owner.id())
            return b;
    return nullptr;
}

TEST(BlasterBolt, FliesThroughItsOwnSideAndHitsTheFoe)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    auto& mate = a.mate(520, 400);
    auto& foe = a.foe(650, 400); // near enough that the spread cannot miss it
    a.steps(30);
    ASSERT_EQ(a.count<obj_bullet_blaster>(), 1);
    a.steps(20);
    EXPECT_DOUBLE_EQ(a.taken(mate), 0) << "no friendly fire";
    EXPECT_DOUBLE_EQ(a.taken(s), 0) << "nor the owner";
    EXPECT_GT(a.taken(foe), 0);
    // The check is for a multiple of 8 rather than one total, so the test doesn't depend on how
    // many bolts have landed by step 50.
    EXPECT_EQ(static_cast<int>(a.taken(foe)) % 8, 0) << "whole bolts of 8";
}

TEST(BlasterBolt, AWallAndAFoeOnOneMoveTheFoeIsHurtAndTheBoltGoes)
{
    struct Case {
        bool foe;
        double taken;
        bool gone;
    };
    // The wall covers x 520 to 560. A foe at 530 overlaps it, while one at 1500 is far beyond the
    // bolt's move, so the second row tests the wall alone.
    for (auto [with_foe, taken, gone] : {Case{true, 8, true}, {false, 0, true}}) {
        Arena a;
        auto& s = a.shooter(100, 100, "blaster_1");
        a.wall(520, 380, 40, 40);
        auto& foe = a.foe(with_foe ? 530 : 1500, 400);
        auto& bolt = a.g->create<obj_bullet_blaster>(460, 400);
        bolt.owner = s.id();
        bolt.weapon_type = weapon_blaster;
        bolt.bullet = "blaster_1";
        sc_bullet_param(bolt);
        bolt.target_shoot_type = s.target_shoot_type;
        // One move of 80 px is faked, from 460 to 540, which crosses the wall's face at 520. The
        // collision routine is then called directly, with no step in between that would move the
        // bolt again.
        bolt.xprevious = 460;
        bolt.x = 540;
        sc_collision_bullet(bolt);
        EXPECT_DOUBLE_EQ(a.taken(foe), with_foe ? taken : 0);
        EXPECT_EQ(!bolt.alive(), gone);
    }
}

TEST(BlasterBolt, StartsFasterByWhatAFleeingTargetGainedUpToItsTopSpeed)
{
    struct Case {
        double moved, speed;
    };
    // The foe's last move is 800 minus xprevious, and the bolt's own speed is 32. A foe fleeing at
    // 5 gives 32 + 5 = 37, an approaching one takes nothing off, and 30 would give 62 but stops at
    // the limit of 48.
    for (auto [moved, speed] : {Case{5, 37}, {-5, 32}, {0, 32}, {30, 48}}) {
        Arena a;
        auto& f = a.foe(800, 400);
        f.xprevious = 800 - moved;
        auto& bolt = a.g->create<obj_bullet_blaster>(400, 400);
        bolt.target = f.id();
        sc_bullet_add_speed(bolt);
        EXPECT_DOUBLE_EQ(bolt.speed(), speed) << moved;
    }
}

TEST(BlasterBolt, LeavingTheRoomEndsIt)
{
    Arena a;
    auto& s = a.shooter(3100, 400, "blaster_1");
    a.foe(3150, 200);
    // With no target and an angle of 0 the bolt flies level to the right. The foe is 200 px above
    // that line, so the bolt doesn't end by hitting it.
    s._target_shoot = none;
    s.weapon_angle = 0;
    sc_shoot_product(s);
    a.steps(10);
    EXPECT_EQ(a.count<obj_bullet_blaster>(), 0);
}

// The railgun fires on the 45th step; its ray reaches the wall behind the foe.
struct Rail : Arena {
    // Stops one step short of the shot, so a test can start listening or counting from the launch
    // itself. The default 1000 health outlasts the largest total of 1.5 * 120 = 180, so the damage
    // taken is never cut short by death.
    explicit Rail(double foe_health = 1000, double aim_off = 0)
    {
        s = &shooter(400, 400, "railgun_1");
        s->weapon_angle = aim_off;
        wall(1000, 300, 48, 200);
        f = &foe(540, 400); // near enough that the spread cannot miss it
        f->_health = foe_health;
        f->health_max = foe_health;
        steps(44);
    }
    // Null until the 45th step and again once the ray has faded.
    obj_bullet_railgun* shot() { return g->first<obj_bullet_railgun>(); }
    test::test_shooter* s = nullptr;
    test::dummy_foe* f = nullptr;
};

TEST(RailgunShot, HitsItsTargetThenItsAfterBlastHitsItAgainWithTwoWaves)
{
    Rail r;
    const AudioRecorder& heard = test::listen(*r.g);
    r.steps(1);
    EXPECT_EQ(heard.count("snd_railgun_1"), 1) << "it fires";
    obj_bullet_railgun* shot = r.shot();
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->ray_x, 1000, 8) << "the ray ends at the wall";
    const double one = shot->damage;
    // The damage varies from shot to shot between 78 and 120, so the later checks are multiples of
    // the value read here.
    EXPECT_GE(one, 0.65 * 120);
    EXPECT_LE(one, 120);
    r.steps(1);
    EXPECT_EQ(r.g->all<particle_wave>().size(), 1u) << "at the wall point, before the hit";
    // The hit lands one step after the launch. A shot of 100 would take 100 directly and 50 in the
    // blast, 150 in all.
    EXPECT_DOUBLE_EQ(r.taken(*r.f), 1.5 * one) << "the shot, then half of it in the blast";
    EXPECT_DOUBLE_EQ(shot->ray_x, r.f->x) << "the ray now ends on the target";
    r.steps(1);
    EXPECT_EQ(r.g->all<particle_wave>().size(), 2u) << "the second, at the target";
    // The id is kept because the shot is destroyed during the steps below, and its pointer must
    // not be read after that.
    const Id id = shot->id();
    r.steps(96); // 99 draws since its launch
    EXPECT_TRUE(r.g->exists(id));
    r.steps(3);
    EXPECT_FALSE(r.g->exists(id)) << "the ray has faded out after about 100 draws";
}

TEST(RailgunShot, AKilledTargetLeavesTheBlastAtTheWall)
{
    // Even the weakest shot, 78, kills a foe with 10 health.
    Rail killed(10);
    killed.steps(2);
    obj_bullet_railgun* shot = killed.shot();
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->ray_x, 1000, 8) << "a dead target does not pull the ray's end";
}

TEST(RailgunShot, AMissHurtsNobodyDirectlyButItsAfterBlastBurstsAtTheWall)
{
    Arena a;
    a.wall(0, 700, 3200, 48);
    auto& s = a.shooter(400, 400, "railgun_1", 300); // down and to the right, to the floor
    auto& target = a.foe(800, 400);
    // The target is named but the weapon points at 300 degrees, so the ray drops 300 px to the
    // floor well to the left of the foe at x 800.
    s._target_shoot = target.id();
    sc_shoot_product(s);
    auto* shot = a.g->first<obj_bullet_railgun>();
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->ray_y, 700, 8);
    // This foe is created after the ray was cast, 40 px above its end. It can't have taken the
    // direct hit, so its damage is the blast's half alone.
    auto& near_wall = a.foe(shot->ray_x, shot->ray_y - 40);
    a.steps(1);
    EXPECT_DOUBLE_EQ(a.taken(target), 0);
    EXPECT_DOUBLE_EQ(a.taken(near_wall), 0.5 * shot->damage);
}

TEST(RailgunShot, ItsHitWaitsWhileThePauseLasts)
{
    Rail r;
    r.steps(1);
    sc_pause(*r.g, true);
    // Unpaused, the hit would come in the first of these steps. It is delayed and not lost: the
    // first step after the pause delivers it.
    r.steps(10);
    EXPECT_DOUBLE_EQ(r.taken(*r.f), 0);
    sc_pause(*r.g, false);
    r.steps(1);
    EXPECT_GT(r.taken(*r.f), 0);
}

TEST(BfgBall, FiredAtADistantTargetItSlowsAndBurstsInMidAir)
{
    Arena a;
    auto& s = a.shooter(200, 800, "bfg_1");
    auto& far = a.foe(3000, 800);
    s.vizor_wall = false; // fire at any distance
    a.steps(30);
    auto* ball = a.g->first<obj_bullet_bfg>();
    ASSERT_TRUE(ball);
    const Id id = ball->id();
    double last_x = 0, last_speed = 0;
    int lived = 0;
    while (a.g->exists(id) && lived < 100) {
        // Position and speed are read before the step, since the ball may be gone after it. The
        // limit of 100 ends the loop if the ball never bursts.
        last_x = ball->x;
        last_speed = ball->speed();
        a.steps(1);
        ++lived;
    }
    EXPECT_FALSE(a.g->exists(id));
    EXPECT_GT(lived, 45) << "8 steps of full speed, then 45 of slowing down";
    EXPECT_LT(lived, 60);
    EXPECT_LT(last_speed, 2.2);
    EXPECT_LT(last_x, 1500) << "far from its target";
    EXPECT_DOUBLE_EQ(a.taken(far), 0);
}

// A shooter holding a beam weapon, 300 px from a foe, and its beam.
template <class T> struct Beam : Arena {
    // Members are initialised in the order they are declared, and the search for the beam needs
    // the shooter, so beam must stay the last field.
    explicit Beam(const std::string& weapon)
        : s(shooter(400, 400, weapon)), foe_(foe(700, 400)), beam(beam_of<T>(*this, s))
    {
    }
    test::test_shooter& s;
    test::dummy_foe& foe_;
    T* beam;
};

TEST(LaserBeam, FollowsItsOwnerBurnsOneBodyAStepAndGoesWithItsWeapon)
{
    Beam<obj_bullet_laser> a("laser_1");
    auto& s = a.s;
    auto& foe = a.foe_;
    auto* beam = a.beam;
    ASSERT_TRUE(beam);
    a.steps(29);
    EXPECT_FALSE(beam->active) << "off until there is a target";
    a.steps(1);
    EXPECT_TRUE(beam->active) << "and it burns in the same step";
    a.steps(10);
    // Eleven burns of 0.5: one in the 30th step, when the beam came on, and one in each of the ten
    // that followed.
    EXPECT_DOUBLE_EQ(a.taken(foe), 11 * 0.5);
    EXPECT_NEAR(beam->x, sc_shoot_muzzle(s)[0], 1e-9) << "at its owner's muzzle";
    s.weapon_color = 0x2080F0;
    a.steps(1);
    EXPECT_EQ(beam->ray.strands.front().color, Color{0x2080F0}) << "and in its colours";
    s.damage_power = 4;
    a.steps(2);
    // Twelve burns came before the change of power. Of the two steps after it, the first still
    // burns at 0.5 and the second at 4 * 0.5 = 2, so the new power takes effect one step late.
    EXPECT_DOUBLE_EQ(a.taken(foe), 12 * 0.5 + 0.5 + 2) << "its damage follows the owner's";
    sc_weapon_param(s, "blaster_1");
    EXPECT_EQ(beam_of<obj_bullet_laser>(a, s), nullptr) << "gone with the weapon, at once";
    sc_weapon_param(s, "laser_2");
    auto* again = beam_of<obj_bullet_laser>(a, s);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->active) << "a new beam starts switched off";
    a.g->destroy(s);
    sc_pause(*a.g, true);
    a.steps(1);
    EXPECT_EQ(a.count<obj_bullet_laser>(), 0) << "gone with its owner, paused or not";
}

TEST(LaserBeam, TheBossBeamHurtsOnlyAfterNinetyStepsOnAndItsChargeRestartsWhenOff)
{
    Beam<obj_bullet_laser_1_boss> a("laser_1_boss");
    auto& foe = a.foe_;
    auto* beam = a.beam;
    ASSERT_TRUE(beam);
    a.steps(30); // switched on in the 30th step, its first step of charge
    a.steps(88);
    EXPECT_DOUBLE_EQ(a.taken(foe), 0) << "still charging";
    // The 30th step and the 88 after it make 89 steps of charge; this is the 90th, and the first
    // to hurt.
    a.steps(1);
    EXPECT_DOUBLE_EQ(a.taken(foe), 1.5);
    a.g->destroy(foe);
    a.steps(2);
    EXPECT_FALSE(beam->active);
    EXPECT_EQ(beam->active_timer, 90) << "off, the charge starts over";
}

TEST(LaserBeam, ALaunchersBeamStaysOnFaintAndHarmlessWhileAWallHidesItsTarget)
{
    Arena a;
    auto& s = a.shooter(400, 400, "laser_1_launcher");
    auto& foe = a.foe(900, 400);
    auto& w = a.wall(700, 300, 48, 200);
    a.steps(40);
    auto* beam = beam_of<obj_bullet_laser_1_launcher>(a, s);
    ASSERT_TRUE(beam);
    EXPECT_TRUE(beam->active) << "it sees through walls and stays on";
    EXPECT_FALSE(beam->hurting);
    EXPECT_DOUBLE_EQ(beam->ray.alpha, 0.33);
    EXPECT_DOUBLE_EQ(a.taken(foe), 0);
    EXPECT_NEAR(beam->ray_x, 700, 8) << "its ray stops at the wall";
    // With the wall gone the same beam turns to full strength, so the wall alone had held it back.
    a.g->destroy(w);
    a.steps(2);
    EXPECT_TRUE(beam->hurting);
    EXPECT_DOUBLE_EQ(beam->ray.alpha, 1);
    EXPECT_GT(a.taken(foe), 0);
}

TEST(Shots, StandStillWhileThePauseLasts)
{
    Arena a;
    auto& s = a.shooter(400, 400, "blaster_1");
    s._target_shoot = none;
    sc_shoot_product(s);
    auto* bolt = a.g->first<obj_bullet_blaster>();
    a.steps(1);
    sc_pause(*a.g, true);
    const double x = bolt->x;
    a.steps(20);
    EXPECT_DOUBLE_EQ(bolt->x, x);
    sc_pause(*a.g, false);
    // Moving again shows that the pause held the bolt and did not end it.
    a.steps(1);
    EXPECT_GT(bolt->x, x);
}

} // namespace
} // namespace qx3
