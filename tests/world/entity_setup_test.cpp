// The entity set-ups: every kind's defaults, the body box, the loose set's random draws,
// health and shield, and the damage and targeting group by side.

#include "tests/world/level.h"
#include "world/obj_trap.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(EntitySetup, MovementDefaultsFollowTheKind)
{
    struct Case {
        int kind;
        double vspeed_jump, vspeed_wall, hspeed_walk, hspeed_from_wall, h_accel_jump;
        int keep_floor;
        double vspeed_jetpack;
    };
    // The hero's jetpack speed is his take-off speed plus eight steps of gravity, 5.9 + 0.65 * 8 =
    // 11.1, the speed a full held jump builds up to. Change gravity or the jump and this must
    // follow.
    for (auto c :
         {Case{kind_actor, 5.9, 11, 8, 12, 4, 3, 5.9 + 0.65 * 8},
          Case{kind_ground, 6, 8, 8, 8, 2, 16, 0}, Case{kind_other, 0, 8, 0, 0, 0, 0, 0}}) {
        test::Level l;
        // A bare Entity is used for all three, so the differences come from the kind passed in and
        // not from the object's own type.
        auto& e = l.g->create<Entity>(0, 0);
        sc_param_movings(e, c.kind);
        EXPECT_DOUBLE_EQ(e.gravity_air, 0.65) << c.kind;
        EXPECT_DOUBLE_EQ(e.gravity_wall, e.gravity_air) << c.kind;
        EXPECT_DOUBLE_EQ(e.vspeed_max, 32) << c.kind;
        EXPECT_DOUBLE_EQ(e.hspeed_max, 32) << c.kind;
        EXPECT_DOUBLE_EQ(e.vh_speed_dinamic, 0.4) << c.kind;
        EXPECT_DOUBLE_EQ(e.vspeed_jump, c.vspeed_jump) << c.kind;
        EXPECT_DOUBLE_EQ(e.vspeed_wall, c.vspeed_wall) << c.kind;
        EXPECT_DOUBLE_EQ(e.hspeed_walk, c.hspeed_walk) << c.kind;
        EXPECT_DOUBLE_EQ(e.hspeed_from_wall, c.hspeed_from_wall) << c.kind;
        EXPECT_DOUBLE_EQ(e.h_accel_jump, c.h_accel_jump) << c.kind;
        EXPECT_EQ(e.keep_floor, c.keep_floor) << c.kind;
        // This one value is compared with a tolerance, because the order in which the sum is
        // worked out may change its last bits.
        EXPECT_NEAR(e.vspeed_jetpack, c.vspeed_jetpack, 1e-9) << c.kind;
        EXPECT_TRUE(e.has_own_speed) << c.kind;
        EXPECT_EQ(e.width, 48) << c.kind;
    }
}

TEST(EntitySetup, FlyingAndHomingSets)
{
    test::Level l;
    auto& fly = l.g->create<Entity>(0, 0);
    sc_param_movings(fly, kind_fly);
    auto& coin = l.g->create<Entity>(0, 0);
    sc_param_movings(coin, kind_pursuit);
    EXPECT_DOUBLE_EQ(fly.speed_max, 8);
    EXPECT_DOUBLE_EQ(fly.direction_add_min, 0.3);
    EXPECT_DOUBLE_EQ(fly.direction_add_max, 7);
    EXPECT_DOUBLE_EQ(coin.speed_max, 16);
    EXPECT_DOUBLE_EQ(coin.speed_brake, 0.4);
    // The flying set moves by speed and direction, and unlike the three sets of the walking test
    // it leaves has_own_speed off.
    EXPECT_FALSE(fly.has_own_speed);
}

TEST(EntitySetup, ALooseBodyThatDrawsStickNeitherBouncesNorSlides)
{
    // The checks on a sticky body mean nothing if no seed ever draws one, so these record that
    // each outcome came up at least once.
    bool saw_stick = false, saw_bounce = false, saw_slick = false;
    // The draws depend on the game's seed, so each round needs a new game; a fixed range of seeds
    // keeps the result repeatable.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto g = test::fresh_game(seed);
        auto& e = g->create<Entity>(0, 0);
        sc_param_movings(e, kind_other);
        EXPECT_TRUE(e.bounce == 0 || e.bounce == 0.5);
        EXPECT_TRUE(e.slick == 0 || e.slick == 0.98);
        EXPECT_EQ(e._collision_sleep, 4);
        EXPECT_TRUE(e._dinamic_zone && e._dinamic_active);
        // Stick overrides the other two draws: a body that drew stick must end with no bounce and
        // no slide, whatever else was drawn.
        if (e.stick) {
            saw_stick = true;
            EXPECT_EQ(e.bounce, 0);
            EXPECT_EQ(e.slick, 0);
        }
        saw_bounce |= e.bounce > 0;
        saw_slick |= e.slick > 0;
    }
    EXPECT_TRUE(saw_stick && saw_bounce && saw_slick);
}

TEST(EntitySetup, TheBodyBoxIsCentredAndKeepsAMirroredBodyMirrored)
{
    test::Level l;
    auto& e = l.g->create<Entity>(100, 100);
    e.xscale = -1;
    sc_param_body(e, 44, 48);
    EXPECT_EQ(e.width, 44);
    // The radius of 23 is the mean of half the width (22) and half the height (24).
    EXPECT_DOUBLE_EQ(e.body_radius, 23);
    // The size of the scale is the width over the 48 px it is measured against, and the sign is
    // the one xscale had before the call. Losing the sign would turn a mirrored body round
    // whenever its box is set.
    EXPECT_DOUBLE_EQ(e.xscale, -44.0 / 48);
    const Box b = e.box();
    // The box lies evenly around (100, 100), 22 px to each side and 24 px up and down, and
    // mirroring does not swap left and right.
    EXPECT_DOUBLE_EQ(b.left, 78);
    EXPECT_DOUBLE_EQ(b.right, 122);
    EXPECT_DOUBLE_EQ(b.top, 76);
    EXPECT_DOUBLE_EQ(b.bottom, 124);
    sc_param_body(e, 32.5, 48);
    EXPECT_EQ(e.width, 32); // a half goes to the even neighbour
}

TEST(EntitySetup, ShieldMaximumByHowTheShieldIsGiven)
{
    test::Level l;
    // The same entity goes through all three calls, and their order matters: the second call
    // passes no shield and relies on the 30 left by the first.
    auto& e = l.g->create<Entity>(0, 0);
    sc_param_health(e, 100, {}, 30);
    EXPECT_DOUBLE_EQ(e.shield_max, 30);
    sc_param_health(e, 80);
    EXPECT_DOUBLE_EQ(e.shield_max, 30) << "not given: the earlier shield stays the maximum";
    EXPECT_DOUBLE_EQ(e._health, 80);
    // A shield of 0 is not the same as none given: the maximum becomes 200 / 2 = 100 while the
    // shield itself starts empty.
    sc_param_health(e, 200, 0, 0, 0);
    EXPECT_DOUBLE_EQ(e.shield_max, 100) << "given as 0: half the health";
    EXPECT_DOUBLE_EQ(e._shield, 0);
}

TEST(EntitySetup, DamageGroupByKind)
{
    test::Level l;
    // The trap and the hero get their damage group while being created, so no set-up is called for
    // them here; the turret below is a bare Entity and needs the call.
    auto& trap = l.g->create<obj_trap>(0, 0);
    EXPECT_EQ(trap.kill_id, kind_of<obj_trap>());
    EXPECT_EQ(trap.damage, infinite);
    // The size is asserted before the first element is read.
    ASSERT_EQ(trap.target_type.size(), 3u);
    EXPECT_EQ(trap.target_type[0], kind_of<actor>());
    // A trap owns itself: the owner field holds its own id, not none.
    EXPECT_EQ(trap.owner, trap.id());
    EXPECT_EQ(trap.target_self, target_fighter);

    auto& hero = l.hero(0, 0);
    EXPECT_EQ(hero.kill_id, kind_of<actor>());
    EXPECT_EQ(hero.damage, 0);
    EXPECT_EQ(hero.damage_timer, 12);
    EXPECT_EQ(hero._damage_timer, 12);
    // The distances are compared with the game's own table, so retuning the table does not break
    // these lines.
    EXPECT_DOUBLE_EQ(hero.target_shoot_distance, l.g->ds_logic.distance.shoot.creature);
    EXPECT_EQ(hero.target_shoot_type.size(), 2u);
    EXPECT_EQ(hero.target_move_type.size(), 2u);
    // Target kinds are listed from the start, but no target has been picked yet.
    EXPECT_EQ(hero._target_shoot, none);
    for (bool may : hero.item_collision)
        EXPECT_TRUE(may);
    EXPECT_DOUBLE_EQ(hero.weapon_scale, 0.75);
    EXPECT_EQ(hero.weapon_color, l.g->ds_color.actor);
    EXPECT_DOUBLE_EQ(hero.bar_y, -72);

    auto& turret = l.g->create<Entity>(0, 0);
    sc_param_damage(turret, kind_turel);
    EXPECT_EQ(turret.kill_id, kind_of<actor>());
    EXPECT_DOUBLE_EQ(turret.target_shoot_distance, l.g->ds_logic.distance.shoot.turel);
    // The turret's weapon scale is held to a range, where the hero's is the exact 0.75.
    EXPECT_GE(turret.weapon_scale, 0.8);
    EXPECT_LE(turret.weapon_scale, 1);
}

TEST(EntitySetup, PickupsABodyCollectsByModeAndSide)
{
    using Flags = std::array<bool, item_types>;
    struct Case {
        int mode;
        bool hero;
        Flags collects; // weapon, money, health, shield, jetpack, art
    };
    // The flags stand in the order noted in Case, so the fighter's set reads as weapon, health and
    // shield.
    const Flags all{true, true, true, true, true, true};
    const Flags fighter{true, false, true, true, false, false};
    for (auto c : {Case{mode_stage, true, all}, Case{mode_arena, true, all},
                   Case{mode_stage, false, Flags{}}, Case{mode_speedrun, false, Flags{}},
                   Case{mode_arena, false, fighter}}) {
        test::Level l;
        l.g->game_mode = c.mode;
        // Both branches yield an lvalue, so body refers to the object in the level and no copy is
        // made; the hero is seen as a plain Entity.
        Entity& body = c.hero ? l.hero(0, 0) : l.g->create<Entity>(0, 0);
        // The set-up reads the mode, so it has to run after game_mode is set. A body that is not
        // the hero collects nothing in a stage or a speedrun.
        sc_param_item_collision(body);
        EXPECT_EQ(body.item_collision, c.collects) << "mode " << c.mode << " hero " << c.hero;
    }
}

TEST(EntitySetup, BehaviourOfWalkersAndFlyers)
{
    test::Level l;
    auto& walker = l.g->create<Entity>(0, 0);
    sc_param_logic(walker, kind_ground);
    EXPECT_EQ(walker.logic, "ground");
    EXPECT_EQ(walker.sleep_timer, 120);
    EXPECT_DOUBLE_EQ(walker.vizor, 192);
    // The walker starts asleep, with free held in _status_temp beside the current status.
    EXPECT_EQ(walker._status, status_sleep);
    EXPECT_EQ(walker._status_temp, status_free);
    // Walkers have several free distances and start with the first; flyers have a single one.
    EXPECT_DOUBLE_EQ(walker.free_distance, l.g->ds_logic.distance.free.ground[0]);
    auto& flyer = l.g->create<Entity>(0, 0);
    sc_param_logic(flyer, kind_fly);
    sc_param_visual(flyer, kind_fly);
    EXPECT_EQ(flyer.sleep_timer, 30);
    EXPECT_DOUBLE_EQ(flyer.free_distance, l.g->ds_logic.distance.free.fly);
    // The bounds are open below and closed above, so a lean of exactly 10 passes and one of
    // exactly -10 does not.
    EXPECT_GT(flyer.skin_angle, -10);
    EXPECT_LE(flyer.skin_angle, 10);
    EXPECT_EQ(flyer.frame_speed, 0);
}

} // namespace
} // namespace qx3
