// The one damage routine and regeneration: shield before health, invulnerability, the won
// level, instant kills, the arena hero's last stand, the hit sound and the damage numbers.

#include "assets/art.h"
#include "combat/damage.h"
#include "combat/weapon.h"
#include "core/weapon_table.h"
#include "presentation/particle_debris.h"
#include "tests/hearing.h"
#include "tests/world/level.h"
#include "world/obj_trap.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using Log = std::vector<std::string>;

// A room that records hook calls in its own log. The log is destroyed before the Level base, so
// the destructor first takes the pointer back, or the level's own clean-up could write to a log
// that is gone.
struct Hurt : test::Level {
    Hurt() { g->hook_log = &log; }
    ~Hurt() { g->hook_log = nullptr; }
    // Health goes through sc_param_health, while the shield is set directly. Damage numbers are
    // switched on, as most tests here read them.
    Entity& body(double health, double shield = 0)
    {
        auto& b = g->create<Entity>(100, 100);
        sc_param_health(b, health);
        b._shield = shield;
        b.particle_damage = true;
        return b;
    }
    long calls(const std::string& name) const { return std::count(log.begin(), log.end(), name); }
    Log log;
};

TEST(Damage, ShieldThenHealthAndTheGuardsBeforeThem)
{
    struct Case {
        const char* what;
        double shield, health;
        int invulnerable;
        bool won;
        double amount;
        double shield_after, health_after;
        double number;
        bool wakes, dies;
    };
    // In the first row a blow of 30 empties the shield of 10 and takes the other 20 from health,
    // leaving 80. The number shows the whole blow, even where less was left to lose: 50 against 10
    // + 20 still reads -50. In the last row the body is already dead, so neither a number nor a
    // killer is recorded.
    const Case cases[] = {
        {"shield then health", 10, 100, 0, false, 30, 0, 80, -30, true, false},
        {"the shield takes it all", 10, 100, 0, false, 5, 5, 100, -5, true, false},
        {"health stops at 0", 10, 20, 0, false, 50, 0, 0, -50, true, true},
        {"invulnerable: shown and woken only", 10, 100, 3, false, 30, 10, 100, -30, true, false},
        {"a won level hurts nobody", 10, 100, 0, true, 30, 10, 100, 0, false, false},
        {"a blow of 0 wakes nobody", 10, 100, 0, false, 0, 10, 100, 0, false, false},
        {"an instant kill goes through it all", 10, 100, 3, false, infinite, 0, 0, -infinite, true,
         true},
        {"a body dies once", 0, 0, 0, false, 30, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        Hurt h;
        Entity& b = h.body(100, c.shield);
        // Health is set after the body is made, so its maximum stays 100 in the rows that start
        // lower.
        b._health = c.health;
        b.damage_shield = c.invulnerable;
        h.g->win = c.won;
        sc_target_damage(b, c.amount, kind_of<obj_trap>());
        EXPECT_DOUBLE_EQ(b._shield, c.shield_after) << c.what;
        EXPECT_DOUBLE_EQ(b._health, c.health_after) << c.what;
        EXPECT_DOUBLE_EQ(b._particle_damage, c.number) << c.what;
        // A new body sleeps, so a status still at sleep means that the blow did not wake it.
        EXPECT_EQ(b._status, c.wakes ? status_active : status_sleep) << c.what;
        EXPECT_EQ(b.killer, c.dies ? kind_of<obj_trap>() : no_kind) << c.what;
    }
}

TEST(Damage, NumbersOnlyForBodiesThatShowThem)
{
    Hurt h;
    Entity& b = h.body(100);
    b.particle_damage = false;
    sc_target_damage(b, 30, kind_of<obj_trap>());
    // Hiding the number changes nothing about the blow: the 30 are still taken.
    EXPECT_DOUBLE_EQ(b._particle_damage, 0);
    EXPECT_DOUBLE_EQ(b._health, 70);
}

TEST(Damage, TheHeroHearsEveryBlowThatReachesHim)
{
    Hurt h;
    const AudioRecorder& heard = test::listen(*h.g);
    actor& hero = h.hero(400, 300);
    hero._health = 100;
    // What begins in a step is heard as the step ends.
    auto blow = [&](Entity& target) {
        sc_target_damage(target, 10, kind_of<obj_trap>());
        h.steps(1);
    };
    blow(hero);
    EXPECT_EQ(heard.count("snd_walk_4"), 1);
    blow(hero);
    EXPECT_EQ(heard.count("snd_walk_4"), 1) << "not begun again while it plays";
    // All sounds are stopped first. Otherwise the silence of the next blow could be put down to
    // the last one still playing, and not to the invulnerability.
    h.g->audio.stop_all();
    hero.damage_shield = 2;
    blow(hero);
    EXPECT_EQ(heard.count("snd_walk_4"), 1) << "not while invulnerable";
    hero.damage_shield = 0;
    blow(h.body(100));
    EXPECT_EQ(heard.count("snd_walk_4"), 1) << "only the hero";
    blow(hero);
    EXPECT_EQ(heard.count("snd_walk_4"), 2) << "heard again once it has ended";
}

TEST(Damage, TheArenaHerosLastStand)
{
    struct Case {
        const char* what;
        int mode;
        double health, amount;
        int low, high; // survivals in 1010 blows
    };
    // 80 in 101 makes about 800 survivals in 1010 blows. The spread is about 13, so the limits of
    // 750 and 850 leave room for chance. The second row shows that the health must be above 75,
    // not equal to it.
    const Case cases[] = {
        {"above three quarters, 80 in 101", mode_arena, 80, 200, 750, 850},
        {"exactly three quarters dies", mode_arena, 75, 200, 0, 0},
        {"an instant kill is never survived", mode_arena, 100, infinite, 0, 0},
        {"only in the arena", mode_stage, 100, 200, 0, 0},
    };
    for (const Case& c : cases) {
        Hurt h;
        // The pictures are needed for the last check, which looks up the weapon's skin among them.
        add_game_sprites(h.g->sprites);
        sc_weapon_config(*h.g);
        actor& hero = h.hero(400, 300);
        sc_weapon_param(hero, "blaster_1");
        hero.health_max = 100;
        h.g->game_mode = c.mode;
        int survived = 0;
        for (int n = 0; n < 1010; ++n) {
            // One hero takes all the blows, so both values are put back first. A survivor is left
            // with 3 steps of invulnerability, which would otherwise stop the next blow.
            hero._health = c.health;
            hero.damage_shield = 0;
            sc_target_damage(hero, c.amount, kind_of<obj_trap>());
            if (hero._health == 0)
                continue;
            ++survived;
            EXPECT_TRUE(hero._health == 1 || hero._health == 5) << hero._health;
            EXPECT_EQ(hero.damage_shield, 3);
        }
        EXPECT_GE(survived, c.low) << c.what;
        EXPECT_LE(survived, c.high) << c.what;
        const auto guns = h.g->all<particle_drop>();
        // No step runs between the blows, and the dropped guns add up: one for each death and none
        // for a survival.
        EXPECT_EQ(static_cast<int>(guns.size()), 1010 - survived) << c.what << ": the rest die";
        for (const particle_drop* gun : guns)
            EXPECT_EQ(gun->sprite, h.g->sprites.find(hero.weapon_skin)) << "each drops his gun";
    }
}

TEST(Regeneration, InvulnerabilityRunsOutAndHealthAndShieldGrowBackToTheirMaximum)
{
    struct Case {
        int invulnerable;
        double health, shield;
        int invulnerable_after;
        double health_after, shield_after, heal_number;
    };
    // health 100 at most, +2 a step; shield 20 at most, +3 a step
    for (const Case& c : {Case{3, 90, 10, 2, 92, 13, 2}, Case{0, 99, 19, 0, 100, 20, 1},
                          Case{0, 100, 20, 0, 100, 20, 0}}) {
        Hurt h;
        Entity& b = h.body(100);
        b.health_regen = 2;
        b.shield_max = 20;
        b.shield_regen = 3;
        b.damage_shield = c.invulnerable;
        b._health = c.health;
        b._shield = c.shield;
        sc_regeneration(b);
        EXPECT_EQ(b.damage_shield, c.invulnerable_after) << c.health;
        EXPECT_DOUBLE_EQ(b._health, c.health_after) << c.health;
        EXPECT_DOUBLE_EQ(b._shield, c.shield_after) << c.health;
        EXPECT_DOUBLE_EQ(b._particle_health, c.heal_number) << c.health;
    }
}

} // namespace
} // namespace qx3
