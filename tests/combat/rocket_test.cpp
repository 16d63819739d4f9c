// Rockets: they fly through bodies to the one they home on and burst within their fuse of it,
// burst on a wall with the blast a step back on the near side, fly straight on speeding up
// when they have nobody to home on, and go without hurting anyone at the win or the room's
// edge. Each kind takes its own motion a step after launch.

#include "combat/bullet_rocket.h"
#include "engine/maths.h"
#include "presentation/particle_explosion.h"
#include "tests/combat/arena.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::Arena;

// A foe a rocket may home on.
test::dummy_foe& mark(test::dummy_foe& foe)
{
    foe.target_self = target_fighter;
    return foe;
}

// Sets the target by hand and makes the shot at once, skipping the target choice and the reload.
// The rocket is looked up by its kind, so fire once per arena; a target of none gives a rocket
// with nobody to home on.
obj_bullet_rocket& fire(Arena& a, test::test_shooter& s, Id target)
{
    s._target_shoot = target;
    sc_shoot_product(s);
    obj_bullet_rocket* r = a.g->first<obj_bullet_rocket>();
    EXPECT_TRUE(r);
    return *r;
}

TEST(Rocket, FliesThroughABystanderAndBurstsWithinItsFuseOfItsTarget)
{
    Arena a;
    auto& s = a.shooter(300, 400, "rocket_1");
    auto& bystander = mark(a.foe(440, 404));
    auto& target = mark(a.foe(600, 400));
    obj_bullet_rocket& r = fire(a, s, target.id());
    // The burst removes the rocket, so after each step its id is asked first; r may be read only
    // while that still exists.
    const Id id = r.id();
    double x = r.x, y = r.y;
    for (int k = 0; k < 60 && a.g->exists(id); ++k) {
        EXPECT_DOUBLE_EQ(a.taken(bystander), 0) << "untouched while the rocket flies, step " << k;
        x = r.x;
        y = r.y;
        a.steps(1);
    }
    ASSERT_FALSE(a.g->exists(id));
    EXPECT_GT(x, bystander.x + 48) << "it passed the bystander";
    EXPECT_LE(point_distance(x, y, target.x, target.y), 8 + target.body_radius);
    // x and y hold the last position before the burst. This rocket flies at most 13 px a step, so
    // a burst at the first position within reach lies less than 16 px inside it.
    EXPECT_GT(point_distance(x, y, target.x, target.y), 8 + target.body_radius - 16)
        << "and burst as soon as it came within reach";
    EXPECT_GT(a.taken(target), 0);
}

TEST(Rocket, AWallCrossedInOneStepBurstsItWithFragmentsTheBlastAStepBack)
{
    Arena a;
    auto& s = a.shooter(100, 100, "rocket_1");
    a.wall(520, 300, 40, 200);
    auto& near_side = a.foe(430, 400);
    auto& far_side = a.foe(600, 400); // inside the blast's reach, but behind the wall
    // Built by hand rather than fired, so the fields a shooter would give are set here, and the
    // weapon type and bullet name are in place before sc_bullet_param runs.
    auto& r = a.g->create<obj_bullet_rocket>(460, 400);
    r.owner = s.id();
    r.weapon_type = weapon_rocket;
    r.bullet = "rocket_1";
    sc_bullet_param(r);
    r.target_shoot_type = s.target_shoot_type;
    r.set_motion(0, 80);
    // One step of 80 px from 460 to 540, into the wall that spans 520 to 560. The collision is
    // then run directly, so no other motion shifts these numbers.
    r.xprevious = 460;
    r.x = 540;
    sc_collision_bullet(r);
    EXPECT_FALSE(r.alive());
    EXPECT_TRUE(r.particle_fragment);
    EXPECT_DOUBLE_EQ(a.taken(near_side), r.damage) << "the blast is at 460, 30 px away";
    EXPECT_DOUBLE_EQ(a.taken(far_side), 0) << "the wall shelters it";
}

TEST(Rocket, WithNobodyToHomeOnItFliesStraightSpeedingUpToItsTop)
{
    Arena a;
    auto& s = a.shooter(300, 800, "rocket_1", 30);
    obj_bullet_rocket& r = fire(a, s, none);
    const double heading = r.direction();
    EXPECT_DOUBLE_EQ(r.speed(), 6.5);
    for (int k = 1; k <= 30; ++k) {
        a.steps(1);
        // The speed reaches 12.8 on step 21 and is cut to 13 on step 22, where 13.1 would follow,
        // so 30 steps check both the climb and the cap. The tolerance covers the rounding of
        // repeated additions of 0.3.
        ASSERT_NEAR(r.speed(), std::min(13.0, 6.5 + 0.3 * k), 1e-9) << k;
        ASSERT_NEAR(r.direction(), heading, 1e-9) << k;
    }
    EXPECT_EQ(r._status, status_free);
}

TEST(Rocket, TheTwinGunsRocketNeverSlowsInATurn)
{
    for (int seed = 1; seed <= 6; ++seed) { // both turn rates among them
        Arena a;
        a.g->random.reseed(static_cast<std::uint64_t>(seed));
        auto& s = a.shooter(1600, 800, "rocket_3"); // fires the `rocket_2` rocket
        auto& behind = mark(a.foe(1200, 800));
        obj_bullet_rocket& r = fire(a, s, behind.id());
        ASSERT_TRUE(r.is<obj_bullet_rocket_2>());
        // The kind's own motion arrives only with this step, so the comparison starts from the
        // speed after it.
        a.steps(1);
        double last = r.speed();
        EXPECT_GE(last, 10 - 1e-9);
        const Id id = r.id();
        for (int k = 0; k < 90 && a.g->exists(id); ++k) {
            a.steps(1);
            // The rocket may burst in the step just run, and its speed can then no longer be read.
            if (!a.g->exists(id))
                break;
            ASSERT_GE(r.speed(), last - 1e-9) << "seed " << seed << " step " << k;
            last = r.speed();
        }
    }
}

TEST(Rocket, EachKindTakesItsMotionAStepAfterLaunchAfterTheRocketsOwn)
{
    struct Case {
        const char* gun;
        double top, speed, accel, brake;
    };
    for (auto c : {Case{"rocket_1", 13, 6.5, 0.3, 0.3},
                   {"rocket_3", 20, 10, 0.3, 0},
                   {"rocket_4", 16, 8, 0.3, 0},
                   {"rocket_1_launcher", 10, 2.5, 0.25, 0},
                   {"rocket_1_enemy", 13, 6.5, 0.3, 0.3}}) {
        Arena a;
        auto& s = a.shooter(300, 800, c.gun);
        auto& target = mark(a.foe(2000, 800));
        obj_bullet_rocket& r = fire(a, s, target.id());
        EXPECT_DOUBLE_EQ(r.speed_max, 13) << c.gun << ": launched with the rocket's values";
        EXPECT_EQ(r._target_move, none);
        a.steps(1);
        EXPECT_EQ(r._target_move, target.id()) << c.gun << ": the rocket's own handler ran";
        EXPECT_DOUBLE_EQ(r.speed_max, c.top) << c.gun;
        EXPECT_DOUBLE_EQ(r.speed_accel, c.accel) << c.gun;
        EXPECT_DOUBLE_EQ(r.speed_brake, c.brake) << c.gun;
        // The kind's base speed is set first and the gain of the same step comes on top: rocket_3
        // goes to 10 and ends at 10.3. In the other order it would end at 10.
        EXPECT_NEAR(r.speed(), c.speed + c.accel, 1e-9) << c.gun << ": then one step's gain";
    }
}

TEST(Rocket, TheWinOrTheRoomsEdgeRemovesItInABurstThatHurtsNobody)
{
    struct Case {
        const char* how;
        double x;
    };
    for (auto [how, x] : {Case{"win", 1600}, {"win while paused", 1600}, {"edge", 3230}}) {
        Arena a;
        auto& s = a.shooter(x - 100, 800, "rocket_1");
        auto& foe = mark(a.foe(x + 60, 800));
        obj_bullet_rocket& r = fire(a, s, foe.id());
        // The foe is 60 px ahead of this spot, closer than the 140 px that the wall test still
        // counts as within a rocket_1 blast's reach. A burst with its blast would therefore show
        // in the damage taken.
        r.x = x;
        const Id id = r.id();
        if (std::string(how) == "win while paused")
            sc_pause(*a.g, true);
        if (std::string(how) != "edge")
            a.g->win = true;
        a.steps(1);
        EXPECT_FALSE(a.g->exists(id)) << how;
        EXPECT_FALSE(a.g->all<particle_explosion>().empty()) << how << ": its burst shows";
        a.g->win = false;
        EXPECT_DOUBLE_EQ(a.taken(foe), 0) << how;
    }
}

} // namespace
} // namespace qx3
