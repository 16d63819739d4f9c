// Creatures on their own in small seeded rooms: walkers chase, climb, wander and rest between
// jumps; flyers sleep after enough steps far away, wake on a hit, hold position to shoot,
// steer with their one-sided brake and push apart.

#include "combat/creature.h"
#include "combat/creature_behaviour.h"
#include "combat/damage.h"
#include "combat/homing.h"
#include "combat/weapon.h"
#include "core/balance_config.h"
#include "core/weapon_table.h"
#include "engine/maths.h"
#include "tests/world/level.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx3 {
namespace {

// The top of the floor. Walkers and grounded heroes are placed 24 px above it.
constexpr double floor_y = 600;

// A floor along the bottom of a wide room, and a hero who stands where he is put.
struct Room : test::Level {
    // The balance table is loaded before any creature is made. The weapon table is not, so a test
    // that arms a creature loads it first.
    Room() : test::Level(3200, 720)
    {
        sc_balance_config(*g);
        wall(0, floor_y, 3200, 48);
    }

    // Without gravity the hero stays at the height he was given, even in mid-air, so the distances
    // a test relies on hold.
    actor& still_hero(double x, double y)
    {
        actor& h = hero(x, y);
        h.gravity_air = 0;
        return h;
    }
    // The movement target is picked in the creature's first step rather than its thirtieth.
    template <class T> T& creature_at(double x, double y)
    {
        T& c = g->create<T>(x, y);
        c._target_move_timer = 1;
        return c;
    }
    // Writing x and y does not tell the game that the instance has moved, so the call to moved()
    // must follow.
    void move(Instance& i, double x, double y)
    {
        i.x = x;
        i.y = y;
        g->moved(i);
    }
};

TEST(Walker, ChasesAGroundedHeroAcrossTheFloor)
{
    Room r;
    r.still_hero(1000, floor_y - 24);
    auto& w = r.creature_at<enemy_ground_1>(400, floor_y - 24);
    r.steps(10);
    EXPECT_EQ(w._status, status_active);
    r.steps(200);
    EXPECT_LT(std::abs(w.x - 1000), 100);
    EXPECT_TRUE(w._bottom);
}

// A ledge 400 px up: the walker climbs its face in gentle wall jumps, each after 6 steps on
// the wall, the held control bringing it back each time, until it is over the top.
TEST(Walker, ClimbsAWallToTheHeroLeavingAndReturningOnItsRhythm)
{
    Room r;
    // The block's face is at x 800 and its top at y 200; its foot meets the floor at 600.
    r.wall(800, 200, 480, 400);
    auto& h = r.still_hero(1000, 200 - 24);
    auto& w = r.creature_at<enemy_ground_1>(600, floor_y - 24);
    int wall_jumps = 0;
    int on_wall = 0;
    bool on_top = false;
    for (int n = 0; n < 600 && !on_top; ++n) {
        r.steps(1);
        // The counter stands at its full value in the step of a wall jump. on_wall is updated
        // after this check, so here it still holds the steps spent on the wall before the jump.
        if (w._keep_wall_jump == w.keep_wall_jump) {
            ++wall_jumps;
            EXPECT_EQ(on_wall, w.keep_wall) << "step " << n;
            // The wall is on the walker's right, so a negative speed carries it away from the
            // face.
            EXPECT_DOUBLE_EQ(w._hspeed, -w.hspeed_at_wall) << "step " << n;
        }
        on_wall = w._wall ? on_wall + 1 : 0;
        on_top = w._bottom && w.y < 200;
    }
    EXPECT_TRUE(on_top);
    EXPECT_GE(wall_jumps, 2);
    EXPECT_LT(std::abs(w.x - h.x), 240);
}

TEST(Walker, StandsSixteenStepsAfterLandingBeforeItsNextGroundJump)
{
    Room r;
    auto& w = r.creature_at<enemy_ground_1>(400, floor_y - 24);
    // With its logic list emptied, nothing there replaces the intent set by hand, and the walker
    // keeps trying to jump.
    w.logic.clear();
    w._status = status_free;
    w._intent = intent_jump;
    int grounded = 0;
    int jumps = 0;
    for (int n = 0; n < 300; ++n) {
        const int before = w._keep_floor;
        r.steps(1);
        // A jump is the step in which _keep_floor reaches its full value. Comparing with the value
        // before the step keeps one jump from being counted twice.
        if (w._keep_floor == w.keep_floor && before != w.keep_floor) {
            // The first jump is not measured, because it follows the creation and not a landing.
            if (jumps++ > 0) {
                EXPECT_EQ(grounded, 16) << "jump " << jumps;
            }
            grounded = 0;
        } else if (w._bottom) {
            ++grounded;
        }
    }
    EXPECT_GE(jumps, 3);
}

TEST(Walker, SleepsFarAwayAndWandersWithoutSight)
{
    struct Case {
        const char* what;
        double hero_x;
        bool low_ceiling;
        int steps, status;
    };
    // The first hero is 2700 px away. The other two rows share a distance of 500 px and differ in
    // the ceiling, whose underside at y 450 leaves 150 px above the floor.
    for (auto [what, hero_x, low_ceiling, steps, status] :
         {Case{"beyond 1120 px", 3100, false, 130, status_sleep},
          {"under a low ceiling", 900, true, 5, status_free},
          {"in reach and sight", 900, false, 5, status_active}}) {
        Room r;
        if (low_ceiling)
            r.wall(0, floor_y - 48 - 150, 3200, 48);
        r.still_hero(hero_x, floor_y - 24);
        auto& w = r.creature_at<enemy_ground_1>(400, floor_y - 24);
        r.steps(steps);
        EXPECT_EQ(w._status, status) << what;
    }
}

// Creatures are armed after their set-up; the wider free distance of the armed still holds.
TEST(Walker, StopsChasingWithinTheFreeDistanceOfWhatItHolds)
{
    for (bool armed : {false, true}) {
        Room r;
        sc_weapon_config(*r.g);
        r.still_hero(600, floor_y - 24);
        auto& w = r.creature_at<enemy_ground_1>(400, floor_y - 24);
        if (armed)
            sc_weapon_param(w, "bfg_1_enemy");
        // Both runs have the hero 200 px away and this distance at 0, so the weapon is the one
        // difference between them.
        w.target_shoot_distance = 0;
        r.steps(2);
        EXPECT_EQ(w._status, armed ? status_free : status_active) << "armed " << armed;
    }
}

TEST(Walker, IntentsBecomeControlFlags)
{
    struct Case {
        int intent;
        bool left, right, jump, stop, wall;
    };
    for (auto c : {Case{intent_none, false, false, false, false, false},
                   {intent_jump, false, false, true, false, false},
                   {intent_stop, false, false, false, true, false},
                   {intent_jump_right, false, true, true, false, false},
                   {intent_climb_left, true, false, true, false, true},
                   {intent_leap_right, false, true, true, false, true}}) {
        Room r;
        auto& e = r.creature_at<enemy_ground_1>(400, floor_y - 24);
        e._intent = c.intent;
        // The stop flag starts out set, so each intent other than intent_stop must clear it. This
        // shows that old flags do not linger.
        e._control_stop = true;
        sc_control_enemy_ground(e);
        EXPECT_EQ(e._control_left, c.left) << "intent " << c.intent;
        EXPECT_EQ(e._control_right, c.right) << "intent " << c.intent;
        EXPECT_EQ(e._control_jump, c.jump) << "intent " << c.intent;
        EXPECT_EQ(e._control_stop, c.stop) << "intent " << c.intent;
        EXPECT_EQ(e._control_wall, c.wall) << "intent " << c.intent;
    }
}

TEST(Flyer, FallsAsleepOnItsThirtyFirstStepInAllFarAwayAndWakesOnAHit)
{
    Room r;
    auto& h = r.still_hero(1700, 200);
    auto& f = r.creature_at<enemy_fly_1>(300, 200);
    f._status = status_active;
    // The hero is 1400 px away, so these 20 steps use up 20 of the 30 the flyer can spend far off.
    r.steps(20);
    EXPECT_EQ(f._status, status_active);
    // Near the hero the count rests at 10. Ten more steps far away bring it to 0 with the flyer
    // still awake, and the next one puts it to sleep.
    r.move(h, f.x + 600, 200);
    r.steps(10);
    EXPECT_EQ(f._sleep_timer, 10) << "the count is not restored while near";
    r.move(h, f.x + 1400, 200);
    r.steps(10);
    EXPECT_EQ(f._status, status_active);
    r.steps(1);
    EXPECT_EQ(f._status, status_sleep);
    r.steps(60);
    EXPECT_DOUBLE_EQ(f.speed(), 0);
    sc_target_damage(f, 1, kind_of<actor>());
    EXPECT_EQ(f._status, status_active);
}

TEST(Flyer, AnArmedFlyerWithoutContactDamageHoldsPositionToShoot)
{
    Room r;
    sc_weapon_config(*r.g);
    r.still_hero(700, 200);
    auto& f = r.creature_at<enemy_fly_1>(300, 200);
    sc_weapon_param(f, "rocket_1_enemy");
    // Contact damage is removed so that the flyer has nothing to gain by closing in. It starts
    // towards the hero at speed 4, and a lower speed afterwards shows it holding back.
    f.damage = 0;
    f.set_motion(0, 4);
    r.steps(2);
    EXPECT_EQ(f._status, status_free);
    EXPECT_LT(f.speed(), 4);
}

TEST(Flyer, BrakesTurningFromCounterClockwiseAndAcceleratesFromClockwise)
{
    struct Case {
        double heading, speed;
    };
    // The target is due right, at heading 0. One call turns the flyer 7 degrees towards it, from
    // 120 to 113 or from -120 to -113, and changes its speed by 0.2: down in the first case, up in
    // the second.
    for (auto [heading, speed] : {Case{120, 3.8}, {-120, 4.2}}) {
        Room r;
        auto& t = r.still_hero(800, 300);
        auto& f = r.creature_at<enemy_fly_1>(300, 300);
        f._target_move = t.id();
        f.set_motion(heading, 4);
        sc_moving_pursuit(f);
        EXPECT_NEAR(f.speed(), speed, 1e-9) << "heading " << heading;
        EXPECT_NEAR(std::abs(angle_difference(f.direction(), 0)), 113, 1e-9) << heading;
    }
}

TEST(Flyer, OverlappingFlyersArePushedApartOnEachAxis)
{
    Room r;
    auto& a = r.creature_at<enemy_fly_1>(300, 300);
    auto& b = r.creature_at<enemy_fly_1>(300, 310);
    // Each call moves its first body by 1 px. The second call already sees the first body at x
    // 301, so the other, still at 300, goes left to 299. On y they start 10 px apart and end 12
    // apart.
    sc_collision_fly_group(a, b);
    sc_collision_fly_group(b, a);
    EXPECT_DOUBLE_EQ(a.x, 301) << "equal x pushes right";
    EXPECT_DOUBLE_EQ(a.y, 299);
    EXPECT_DOUBLE_EQ(b.x, 299);
    EXPECT_DOUBLE_EQ(b.y, 311);
}

TEST(Homing, ARocketThatLosesItsTargetFliesStraightForGood)
{
    Room r;
    auto& t = r.still_hero(800, 300);
    auto& f = r.creature_at<enemy_fly_1>(300, 300);
    f.target_move_type = {kind_of<actor>()};
    f._status = status_active;
    f.set_motion(90, 4);
    sc_logic_rocket(f);
    EXPECT_LT(f.direction(), 90);
    r.g->destroy(t);
    // A timer of 1 makes the next call look for a target again. None is left, so the heading stays
    // exactly as it was while the speed still grows.
    f._target_move_timer = 1;
    const double heading = f.direction();
    sc_logic_rocket(f);
    EXPECT_EQ(f._status, status_free);
    EXPECT_DOUBLE_EQ(f.direction(), heading);
    EXPECT_GT(f.speed(), 4);
}

} // namespace
} // namespace qx3
