// The is-a test, the move-target pick, the bounded turn and contact damage.

#include "tests/world/level.h"
#include "world/obj_trap.h"
#include "world/targeting.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(ObjectCheck, DescendantsMatchAndAnEmptyListIsFalse)
{
    const Kind slick = kind_of<obj_wall_static_slick>();
    EXPECT_TRUE(sc_object_check(slick, kind_of<obj_wall>()));
    EXPECT_FALSE(sc_object_check(kind_of<obj_wall>(), slick));
    // One matching entry is enough: the slick wall is no actor, but it descends from
    // obj_wall_static.
    const std::vector<Kind> list{kind_of<actor>(), kind_of<obj_wall_static>()};
    EXPECT_TRUE(sc_object_check(slick, list));
    EXPECT_FALSE(sc_object_check(slick, std::vector<Kind>{}));
}

// Every target stands at y = 0 like the chooser at the origin, so the distance to a target is
// simply the size of its x.
struct Picker : test::Level {
    Entity& chooser()
    {
        auto& c = g->create<Entity>(0, 0);
        sc_param_damage(c, kind_pursuit);
        return c;
    }
    Entity& target(double x, int self_target = target_fighter)
    {
        auto& t = g->create<obj_trap>(x, 0);
        t.target_self = self_target;
        return t;
    }
};

TEST(MoveTarget, NothingToPickGivesNone)
{
    Picker p;
    auto& c = p.chooser();
    p.target(10);
    // With the timer at 1 the next call counts it out and picks at once. Left higher, the call
    // would only wait, and none would prove nothing about the lists.
    c._target_move_timer = 1;
    EXPECT_EQ(sc_motion_case_target(c), none) << "empty lists";
    c.target_move_type = {kind_of<obj_trap>()};
    p.g->all<obj_trap>()[0]->target_self = target_none;
    c._target_move_timer = 1;
    EXPECT_EQ(sc_motion_case_target(c), none) << "only untargetable instances";
}

TEST(MoveTarget, NearestWinsAndATieKeepsTheFirstFound)
{
    Picker p;
    auto& c = p.chooser();
    c.target_move_type = {kind_of<obj_trap>()};
    auto& left = p.target(-50);
    p.target(50);
    p.target(80);
    c._target_move_timer = 1;
    // The targets at -50 and 50 are equally near, so the one created first wins; the one at 80 is
    // farther. The pick also restarts the timer at 30.
    EXPECT_EQ(sc_motion_case_target(c), left.id());
    EXPECT_EQ(c._target_move_timer, 30);
}

TEST(MoveTarget, RepicksEveryThirtyStepsAndForgetsAVanishedTarget)
{
    Picker p;
    auto& c = p.chooser();
    c.target_move_type = {kind_of<obj_trap>()};
    auto& far = p.target(300);
    c._target_move_timer = 1;
    // The test stores the pick in _target_move itself, since the calls between two picks answer
    // with the target held there.
    c._target_move = sc_motion_case_target(c);
    ASSERT_EQ(c._target_move, far.id());
    auto& near = p.target(10);
    // The timer goes from 30 to 1 over these 29 calls, which keep the far target although a nearer
    // one now exists. The 30th call counts it out and picks again.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(sc_motion_case_target(c), far.id()) << "step " << i;
    EXPECT_EQ(sc_motion_case_target(c), near.id());
    c._target_move = near.id();
    // The timer has just restarted, so the next call is a waiting one: it drops the destroyed
    // target and gives none, even though the target at 300 is still there.
    p.g->destroy(near);
    EXPECT_EQ(sc_motion_case_target(c), none);
}

TEST(BoundedTurn, StepGrowsWithTheGapAndNeverOvershoots)
{
    struct Case {
        double angle, target, expected;
    };
    // smallest step 1 below a 30 degree gap, largest 7 above 90
    for (auto [angle, target, expected] :
         {Case{0, 30, 1}, Case{0, 90, 7}, Case{0, 60, 4}, Case{0, -120, -7}, Case{350, 10, 351},
          Case{10, 10.5, 10.5}, Case{0, 180, 7}}) {
        // Between the two gaps the step grows in a straight line: a gap of 60 gives 1 + 6 * (60 -
        // 30) / (90 - 30) = 4. From 350 to 10 the short way is 20 degrees, so it turns up to 351.
        // A gap of 0.5 is smaller than the smallest step, so it lands on 10.5 exactly, and a half
        // turn goes the positive way.
        EXPECT_NEAR(sc_math_dinamic_direction(angle, target, 1, 7, 30, 90), expected, 1e-9)
            << angle << " to " << target;
    }
}

TEST(ContactDamage, HurtsOnlyListedKindsAndRestartsTheCooldown)
{
    test::Level l;
    auto& hero = l.hero(0, 0);
    auto& trap = l.g->create<obj_trap>(0, 0);
    trap.target_shoot_type = {kind_of<actor>()};
    trap.damage = 5;
    trap.damage_timer = 12;
    sc_collision_enemy(trap, cmd_update, &hero);
    EXPECT_DOUBLE_EQ(hero._health, infinite - 5);
    EXPECT_EQ(trap._damage_timer, 12);
    // The second contact finds the cooldown at 12 and does nothing, not even count it down;
    // cmd_tick alone takes it to 11.
    sc_collision_enemy(trap, cmd_update, &hero);
    EXPECT_DOUBLE_EQ(hero._health, infinite - 5) << "cooling down";
    sc_collision_enemy(trap, cmd_tick);
    EXPECT_EQ(trap._damage_timer, 11);

    // The cooldown is cleared so that only the kind list can stop the next hit. The other trap is
    // not an actor, so it keeps its 10 health and the timer stays at 0, ready for a real target.
    trap._damage_timer = 0;
    auto& other = l.g->create<obj_trap>(0, 0);
    sc_param_health(other, 10);
    sc_collision_enemy(trap, cmd_update, &other);
    EXPECT_DOUBLE_EQ(other._health, 10);
    EXPECT_EQ(trap._damage_timer, 0) << "no hit, no cooldown";
}

} // namespace
} // namespace qx3
