// Blasts: the share of the damage by distance, walls that shelter from rockets and grenades
// but not from bfg balls, the railgun's all-or-nothing after-blast, the respawn and saw
// blasts of the hero, and the owner and the attacker's own side left unhurt.

#include "combat/blast.h"
#include "core/art_table.h"
#include "tests/stand_in.h"
#include "tests/world/level.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

Kind enemy_kind()
{
    return test::stand_in_kind("enemy", test::stand_in_kind("creature"));
}

struct Burst : test::Level {
    // A body of the enemies' side, 100 health and a radius of 24.
    Entity& victim(double x, double y) { return g->create(enemy_kind(), x, y).as<Entity>(); }
    // A shot of the hero's side that hurts enemies, its blast 72 px full and 144 px at most.
    Entity& shot(double x, double y, double damage = 100)
    {
        auto& s = g->create<Entity>(x, y);
        s.kill_id = kind_of<actor>();
        s.target_shoot_type = {enemy_kind()};
        s.damage = damage;
        s.damage_distance = 144;
        s.damage_max_distance = 72;
        return s;
    }
    double taken(const Entity& v) const { return 100 - v._health; }
};

TEST(BlastFactor, FullWithinTheInnerRadiusNothingPastTheOuterBothWidenedByTheBody)
{
    struct Case {
        double inner, outer, radius, distance, factor;
    };
    for (auto [inner, outer, radius, distance, factor] : {
             Case{72, 144, 24, 0, 1},
             Case{72, 144, 24, 96, 1},
             Case{72, 144, 24, 132, 0.5},
             Case{72, 144, 24, 168, 0},
             Case{72, 144, 0, 132, 0.16666666666666666},
             Case{96, 96, 24, 120, 1},
             Case{96, 96, 24, 120.5, 0},
         })
        EXPECT_DOUBLE_EQ(sc_math_damage_radius(inner, outer, radius, distance), factor)
            << inner << " " << outer << " " << radius << " " << distance;
}

TEST(Blast, DamageFallsWithTheDistanceAndHurtsOnlyTheTargetKinds)
{
    Burst b;
    Entity& near = b.victim(550, 300); // 50 px: full
    Entity& mid = b.victim(632, 300);  // 132 px: half
    Entity& far = b.victim(700, 300);  // 200 px: out of reach
    actor& hero = b.hero(520, 300);    // the shot's own side
    const double hero_health = hero._health;
    Entity& s = b.shot(500, 300);
    sc_collision_explosion(s, weapon_bfg);
    EXPECT_DOUBLE_EQ(b.taken(near), 100);
    EXPECT_DOUBLE_EQ(b.taken(mid), 50);
    EXPECT_DOUBLE_EQ(b.taken(far), 0);
    EXPECT_DOUBLE_EQ(hero._health, hero_health);
    EXPECT_EQ(near.killer, kind_of<actor>()) << "attributed to the shot's side";
}

TEST(Blast, RocketsAndGrenadesAreStoppedByWallsBfgBallsAreNot)
{
    struct Case {
        int kind;
        bool sheltered;
    };
    for (auto [kind, sheltered] :
         {Case{weapon_rocket, true}, {weapon_grenade, true}, {weapon_bfg, false}}) {
        Burst b;
        b.wall(560, 200, 20, 200);
        Entity& behind = b.victim(590, 300);
        Entity& open = b.victim(450, 300);
        sc_collision_explosion(b.shot(500, 300, 40), kind);
        EXPECT_DOUBLE_EQ(b.taken(behind), sheltered ? 0 : 40) << kind;
        EXPECT_DOUBLE_EQ(b.taken(open), 40) << kind;
    }
}

TEST(Blast, ARocketBurstsWhereItWasAStepBefore)
{
    Burst b;
    Entity& v = b.victim(500 - 72 - 24, 300); // at the inner edge, counted from a step back
    Entity& r = b.shot(510, 300);
    r.hspeed = 10;
    sc_collision_explosion(r, weapon_rocket);
    EXPECT_DOUBLE_EQ(b.taken(v), 100);
}

TEST(Blast, TheRailgunsAfterBlastAtTheRayEndIsAllOrNothing)
{
    Burst b;
    Entity& in = b.victim(900 + 64 + 24, 300);
    Entity& out = b.victim(900, 300 + 64 + 24 + 1);
    Entity& s = b.shot(100, 300);
    s.ray_x = 900;
    s.ray_y = 300;
    s.damage_after = 30;
    s.damage_after_distance = 64;
    sc_collision_explosion(s, weapon_railgun);
    EXPECT_DOUBLE_EQ(b.taken(in), 30);
    EXPECT_DOUBLE_EQ(b.taken(out), 0);
}

TEST(Blast, TheOwnerIsNeverHurtAndTheHerosOwnBlastsMakeHimTheirOwner)
{
    Burst b;
    Entity& owner = b.victim(520, 300);
    Entity& s = b.shot(500, 300);
    s.owner = owner.id();
    sc_collision_explosion(s, weapon_bfg);
    EXPECT_DOUBLE_EQ(b.taken(owner), 0);

    actor& hero = b.hero(1000, 300);
    hero.target_shoot_type = {enemy_kind()};
    hero.damage_power = 1;
    Entity& full = b.victim(1000 + 120 + 24, 300);
    Entity& half = b.victim(1000, 300 + 180 + 24);
    Entity& none_left = b.victim(1000 - 240 - 24, 300);
    sc_collision_explosion(hero, blast_respawn);
    EXPECT_EQ(hero.owner, hero.id());
    EXPECT_DOUBLE_EQ(b.taken(full), 100);
    EXPECT_DOUBLE_EQ(b.taken(half), 50);
    EXPECT_DOUBLE_EQ(b.taken(none_left), 0);

    Burst saw;
    sc_art_config(*saw.g);
    saw.g->ds_art.saw_select = "saw_1";
    actor& caster = saw.hero(500, 300);
    caster.target_shoot_type = {enemy_kind()};
    caster.damage_power = 2;
    Entity& reached = saw.victim(500 + 320 + 24, 300);
    Entity& missed = saw.victim(500 - 320 - 25, 300);
    sc_collision_explosion(caster, blast_saw);
    EXPECT_DOUBLE_EQ(saw.taken(reached), 100) << "50 at twice the power";
    EXPECT_DOUBLE_EQ(saw.taken(missed), 0);
}

} // namespace
} // namespace qx3
