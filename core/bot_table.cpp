/*
 * Fills the bot catalogue with three kinds that share one object and differ in skin, colours and
 * health, the health being copied from the balance table.
 */
#include "core/bot_table.h"

#include "core/game.h"

namespace qx3 {

void sc_bot_config(Game& g)
{
    const auto& health = g.ds_health.bot;
    BotTable& t = g.ds_bot;
    t = {};
    t._default.health = health.cfg1;
    struct Bot {
        const char* key;
        const char* skin;
        Color blood, aura;
        double health;
    };
    for (const Bot& b : {Bot{"cfg1", "s_enemy_ground_1_green", 12451770, 12451770, health.cfg1},
                         {"cfg2", "s_enemy_ground_2_yellow", 65280, 7536543, health.cfg2},
                         {"cfg3", "s_enemy_ground_3_violet", 16751612, 16751612, health.cfg3}}) {
        // The new entry is a copy of `_default`, so what the loop leaves alone, such as the name,
        // keeps its default.
        BotEntry& e = t.add(b.key);
        e.object = "bot_1";
        e.skin = b.skin;
        e.blood = b.blood;
        e.aura = b.aura;
        e.health = b.health;
    }
}

} // namespace qx3
