// Every skin a creature or a bot can be given is one of the painted pictures, with the
// frames its animation plays: a missing name would show a plain square in the level.

#include "assets/art.h"
#include "combat/creature.h"
#include "core/balance_config.h"
#include "core/bot_table.h"
#include "tests/world/level.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qx3 {
namespace {

// Indexes the game's pictures by name. The details are copied, so the map stands on its own, and
// if a name came twice the first entry would stay.
std::map<std::string, SpriteInfo> painted()
{
    std::map<std::string, SpriteInfo> sprites;
    for (const Art& a : game_art())
        sprites.emplace(a.info.name, a.info);
    return sprites;
}

struct Room : test::Level {
    // The pictures are in place before any creature is created, so a skin can be looked up as soon
    // as it is given.
    Room()
    {
        test::add_art(*g);
        sc_balance_config(*g);
    }

    // The skins that many creatures of one kind were given, each once.
    std::set<std::string> skins_of(Kind kind)
    {
        std::set<std::string> names;
        // Sixty creatures are enough to see each look of a kind. If three looks were equally
        // likely, the chance of missing a given one would be (2/3)^60, far below one in a billion.
        for (int n = 0; n < 60; ++n) {
            Instance& c = g->create(kind, 200 + n, 200);
            names.insert(c.sprite_info().name);
            // Each creature goes as soon as its name is read, so they never pile up in the room.
            g->destroy(c);
        }
        return names;
    }
};

// The skins here are the full set for a kind, not just examples, and frames is the length each of
// those pictures must have.
struct TierLooks {
    Kind kind;
    int frames;
    std::set<std::string> skins;
};

TEST(CreatureSkin, EveryTierPicksAmongItsPaintedLooks)
{
    Room r;
    const auto art = painted();
    // Walkers need 8 frames and flyers 4. The fifth tiers have a single look, and the speedrun
    // walker shares the green skins of the first tier.
    const std::vector<TierLooks> tiers{
        {kind_of<enemy_ground_1>(),
         8,
         {"s_enemy_ground_1_green", "s_enemy_ground_2_green", "s_enemy_ground_3_green"}},
        {kind_of<enemy_ground_2>(),
         8,
         {"s_enemy_ground_1_yellow", "s_enemy_ground_2_yellow", "s_enemy_ground_3_yellow"}},
        {kind_of<enemy_ground_3>(),
         8,
         {"s_enemy_ground_1_red", "s_enemy_ground_2_red", "s_enemy_ground_3_red"}},
        {kind_of<enemy_ground_4>(),
         8,
         {"s_enemy_ground_1_violet", "s_enemy_ground_2_violet", "s_enemy_ground_3_violet"}},
        {kind_of<enemy_ground_5>(), 8, {"s_enemy_ground_1_black"}},
        {kind_of<enemy_1_speedrun>(),
         8,
         {"s_enemy_ground_1_green", "s_enemy_ground_2_green", "s_enemy_ground_3_green"}},
        {kind_of<enemy_fly_1>(),
         4,
         {"s_enemy_fly_1_green", "s_enemy_fly_2_green", "s_enemy_fly_3_green"}},
        {kind_of<enemy_fly_2>(),
         4,
         {"s_enemy_fly_1_yellow", "s_enemy_fly_2_yellow", "s_enemy_fly_3_yellow"}},
        {kind_of<enemy_fly_3>(),
         4,
         {"s_enemy_fly_1_red", "s_enemy_fly_2_red", "s_enemy_fly_3_red"}},
        {kind_of<enemy_fly_4>(),
         4,
         {"s_enemy_fly_1_violet", "s_enemy_fly_2_violet", "s_enemy_fly_3_violet"}},
        {kind_of<enemy_fly_5>(), 4, {"s_enemy_fly_1_black"}},
    };
    for (const TierLooks& t : tiers) {
        const auto skins = r.skins_of(t.kind);
        // Comparing whole sets fails both for a look that never turns up and for one that is not
        // listed.
        EXPECT_EQ(skins, t.skins) << t.kind.name() << " shows each of its looks";
        for (const std::string& name : skins) {
            const auto it = art.find(name);
            // An assertion that stops the test, because the next line reads through the iterator.
            ASSERT_NE(it, art.end()) << name << " of " << t.kind.name() << " is not painted";
            EXPECT_EQ(it->second.frames, t.frames) << name;
        }
    }
}

TEST(CreatureSkin, EveryBotWearsAPaintedWalker)
{
    Room r;
    // Room does not load the bots' table, so this test does it.
    sc_bot_config(*r.g);
    const auto art = painted();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(r.g->ds_bot.entries.empty());
    for (const auto& [key, bot] : r.g->ds_bot.entries) {
        const auto it = art.find(bot.skin);
        ASSERT_NE(it, art.end()) << "bot " << key << " wears the unpainted " << bot.skin;
        EXPECT_EQ(it->second.frames, 8) << bot.skin << " has the walker's stride and strike";
    }
}

// A walker stands on its feet and a flyer hangs about its centre, so both sit in their body.
TEST(CreatureSkin, WalkersStandOnTheirFeetAndFlyersAreCentred)
{
    // This reads the pictures themselves, with no room or creature, and picks them by the start of
    // their name; others are passed over.
    for (const auto& [name, s] : painted()) {
        if (name.starts_with("s_enemy_ground_")) {
            // The origin is on the bottom edge, so a picture 48 px high has it at 48, where a
            // flyer's would be at 24.
            EXPECT_EQ(s.yorigin, s.height) << name;
            // Dividing by 2.0 keeps the half pixel of an odd width: 25 gives 12.5.
            EXPECT_EQ(s.xorigin, s.width / 2.0) << name;
        } else if (name.starts_with("s_enemy_fly_")) {
            EXPECT_EQ(s.yorigin, s.height / 2.0) << name;
            EXPECT_EQ(s.xorigin, s.width / 2.0) << name;
        }
    }
}

} // namespace
} // namespace qx3
