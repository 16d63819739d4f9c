// Deaths and returns: arena frags and fighters back at a marker far from every fighter, the
// tiers and the bots' set-up, and what every hero respawn gives back to the level.

#include "combat/creature.h"
#include "combat/damage.h"
#include "combat/death.h"
#include "combat/obj_respawn.h"
#include "combat/respawn.h"
#include "core/bot_table.h"
#include "core/respawn_table.h"
#include "level/hero_respawn.h"
#include "tests/world/level.h"
#include "world/obj_trap.h"
#include "world/obj_wall_brick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx3 {
namespace {

// A room in arena mode with the tables of bots and respawns loaded. The limit of 10 kills is far
// above what these tests reach, so a frag does not end the match.
struct Arena : test::Level {
    Arena() : test::Level(3200, 720)
    {
        sc_bot_config(*g);
        sc_respawn_config(*g);
        g->game_mode = mode_arena;
        g->kill_max = 10;
    }
    // The respawn call's result isn't used, so the new bot is taken from the end of the list. This
    // relies on the newest creature being listed last.
    creature& bot(const std::string& key, double x, double y)
    {
        sc_respawn_creature(*g, x, y, key);
        return *g->all<creature>().back();
    }
    void marker(double x, double y) { g->create<obj_arena_respawn>(x, y); }
    // Dead creatures are skipped, so a bot counts as gone from the moment it is killed, even if it
    // is still listed.
    creature* bot_named(const std::string& key)
    {
        for (creature* c : g->all<creature>())
            if (c->alive() && c->name_id == key)
                return c;
        return nullptr;
    }
};

TEST(ArenaRespawn, ATrapKillCostsTheBotsAFragAndTheBotReturnsFarFromEveryFighter)
{
    Arena a;
    a.marker(100, 500);  // exactly 960 from the bot that lives: it qualifies
    a.marker(1500, 500); // 440 from it
    a.marker(2900, 500); // beside the hero
    creature& living = a.bot("cfg1", 1060, 500);
    living.gravity_air = 0; // held at rest where it stands, so the distances hold
    living._status_temp = status_sleep;
    creature& doomed = a.bot("cfg2", 2000, 500);
    a.hero(2900, 500).gravity_air = 0;
    a.steps(1);
    sc_target_damage(doomed, infinite, kind_of<obj_trap>());
    // A death by trap takes a point from the bots' side, frag[1], and gives none to the hero's.
    EXPECT_EQ(a.g->frag[1], -1);
    EXPECT_EQ(a.g->frag[0], 0);
    EXPECT_EQ(a.bot_named("cfg2"), nullptr);
    // The wait is 90 steps: after 89 the bot is still away, and one more brings it back.
    a.steps(89);
    EXPECT_EQ(a.bot_named("cfg2"), nullptr) << "too early";
    a.steps(1);
    creature* back = a.bot_named("cfg2");
    ASSERT_NE(back, nullptr);
    // The bot is placed 24 px right of and below the marker at (100, 500), hence 124 and 524.
    EXPECT_NEAR(back->x, 124, 1) << "placed there, it has begun to move";
    EXPECT_NEAR(back->y, 524, 1) << "placed there, it has begun to fall";
    EXPECT_EQ(a.g->count(kind_of<obj_respawn>()), 0);
}

TEST(ArenaRespawn, ARoomWithoutMarkersBringsNobodyBack)
{
    Arena a;
    creature& doomed = a.bot("cfg1", 600, 500);
    a.steps(1);
    sc_target_damage(doomed, infinite, kind_of<obj_trap>());
    // This is 30 steps longer than the usual wait. The waiting object must be gone too, so it does
    // not keep trying for a marker.
    a.steps(120);
    EXPECT_EQ(a.g->count(kind_of<creature>()), 0);
    EXPECT_EQ(a.g->count(kind_of<obj_respawn>()), 0);
}

TEST(ArenaRespawn, DeathsAfterTheWinCountNoFragButStillWaitToReturn)
{
    Arena a;
    creature& doomed = a.bot("cfg1", 600, 500);
    a.steps(1);
    a.g->win = true;
    // Health and killer are set by hand and the death routine is called directly, because
    // sc_target_damage does nothing once the level is won.
    doomed._health = 0;
    doomed.killer = kind_of<actor>();
    sc_target_crash(doomed);
    EXPECT_EQ(a.g->frag, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(a.g->count(kind_of<obj_respawn>()), 1);
}

TEST(Creatures, TierValuesHoldAtCreation)
{
    struct Case {
        int mode;
        double health, damage;
    };
    for (auto [mode, health, damage] : {Case{mode_stage, 48, 2}, {mode_speedrun, 48, 24}}) {
        test::Level l;
        // The mode must be set before the creature is made, since its values are checked with no
        // step in between. The speedrun changes the contact damage from 2 to 24 and leaves the
        // health at 48.
        l.g->game_mode = mode;
        auto& e = l.g->create<enemy_ground_2>(300, 300);
        EXPECT_DOUBLE_EQ(e._health, health) << "mode " << mode;
        EXPECT_DOUBLE_EQ(e.damage, damage) << "mode " << mode;
        EXPECT_DOUBLE_EQ(e.damage_def, damage) << "mode " << mode;
    }
}

TEST(Creatures, ABotReadsItsEntryOneStepAfterItsCreation)
{
    Arena a;
    creature& b = a.bot("cfg3", 600, 300);
    // Until its first step the bot is hidden and has a stand-by health of 100; the 180 of its
    // entry comes with that step.
    EXPECT_DOUBLE_EQ(b._health, 100);
    EXPECT_FALSE(b.visible);
    a.steps(1);
    EXPECT_DOUBLE_EQ(b._health, 180);
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.blood, 16751612u);
    EXPECT_EQ(b.name, "");
}

TEST(HeroRespawn, EveryRespawnRestoresTheBricks)
{
    for (int mode : {mode_intro, mode_stage, mode_speedrun}) {
        test::Level l;
        sc_respawn_config(*l.g);
        l.g->game_mode = mode;
        auto& brick = l.wall<obj_wall_brick>(600, 600, 48, 48);
        // A saved return point is written by hand. The level has no hero yet, so the one found
        // below was made by the respawn call.
        l.g->ds_respawn.respawn = true;
        l.g->ds_respawn.x = 300;
        l.g->ds_respawn.y = 300;
        sc_respawn_actor(*l.g);
        // No step has run, so the timers are seen just as the respawn set them. The brick's is 1
        // in all three modes, while the hero's timer 0 is started in stage mode alone and stays at
        // -1 in the others.
        EXPECT_EQ(brick.timer[timer_brick_restore], 1) << "mode " << mode;
        const actor* hero = l.g->first<actor>();
        ASSERT_NE(hero, nullptr);
        EXPECT_DOUBLE_EQ(hero->x, 300);
        EXPECT_EQ(hero->damage_shield, 90) << "mode " << mode;
        EXPECT_EQ(hero->timer[0], mode == mode_stage ? 1 : -1) << "mode " << mode;
    }
}

} // namespace
} // namespace qx3
