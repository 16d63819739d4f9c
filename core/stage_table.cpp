/*
 * Builds the stage table from fixed rows, each laid over a copy of the default entry, and finds a
 * stage's entry by its number.
 */
#include "core/stage_table.h"

#include "core/catalogue.h"
#include "core/game.h"

namespace qx3 {

const StageEntry* StageTable::find(int n) const
{
    auto it = entries.find("cfg" + std::to_string(n));
    return it == entries.end() ? nullptr : &it->second;
}

void sc_stage_config(Game& g)
{
    auto& t = g.ds_stage;
    t = {};
    t._default.room_stage = {"stage_1", "stage_2", "arena_4", "arena_5", "level_2", "level_3"};
    t._default.room_boss = {"arena_1", "arena_2", "arena_3"};
    struct Row {
        const char* boss;
        const char* weather;
        std::vector<std::string> room_boss;
    };
    // The place of a row, not its boss's name, makes the stage number: boss_9 stands sixth, so it
    // becomes cfg6.
    const Row rows[] = {
        {"boss_1", "desert", {"arena_2"}}, {"boss_2", "day", {}},    {"boss_3", "evening", {}},
        {"boss_4", "green", {"arena_1"}},  {"boss_5", "dragon", {}}, {"boss_9", "night", {}},
        {"boss_8", "jungle", {"arena_1"}}, {"boss_6", "gray", {}},   {"boss_7", "green", {}},
        {"boss_10", "desert", {}},
    };
    int n = 0;
    for (const Row& r : rows) {
        StageEntry e = t._default;
        e.boss = r.boss;
        e.weather = {r.weather};
        // An empty pool keeps the three default arenas; a filled one replaces them, so stage 1
        // draws from arena_2 alone.
        if (!r.room_boss.empty())
            e.room_boss = r.room_boss;
        t.entries["cfg" + std::to_string(++n)] = e;
    }
    t.entries["cfg1"].art = {"jetpack_1", "double_jump", "health_1", "shield_1",
                             "saw_1",     "damage_2",    "shoot_2"};
    // Counted after the rows are in, so a new row needs no other change here.
    t.stage = sc_ds_count_param(t.entries, "cfg");
}

} // namespace qx3
