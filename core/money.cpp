/*
 * Holds the balances in g.ds_money and moves them to and from the "progress" section of the data
 * file. sc_money_config resets the table and then loads it, so the starting amounts in g.ds_cost
 * have to be set before it runs. sc_money_add changes memory only, and the change lasts only if a
 * save follows.
 */
#include "core/money.h"

#include "core/game.h"
#include "core/saved_value.h"

namespace qx3 {

void sc_money_config(Game& g)
{
    auto& m = g.ds_money;
    m = {};
    m.gold.skin = "s_item_gold";
    m.crystal.skin = "s_item_crystal";
    m.video.skin = "s_b_respawn_ads";
    sc_money_load(g);
}

MoneyRecord* sc_money_ds(Game& g, int type)
{
    switch (type) {
    case money_gold:
        return &g.ds_money.gold;
    case money_crystal:
        return &g.ds_money.crystal;
    case money_video:
        return &g.ds_money.video;
    default:
        return nullptr;
    }
}

int sc_money_get(Game& g, int type)
{
    // Video has no balance, and the test also keeps the null record of an unknown type from being
    // dereferenced.
    if (type != money_gold && type != money_crystal)
        return 0;
    return sc_money_ds(g, type)->count;
}

void sc_money_add(Game& g, int type, int amount)
{
    if (type != money_gold && type != money_crystal)
        return;
    sc_money_ds(g, type)->count += amount;
}

void sc_money_load(Game& g)
{
    IniFile f = g.ini(g.ds_ini.game);
    auto& m = g.ds_money;
    // A missing key falls back to the starting amount, which is held to the same range as a saved
    // one.
    m.gold.count = read_whole(f, "progress", m.ini[0], g.ds_cost.game_start.gold, 0, count_max);
    m.crystal.count =
        read_whole(f, "progress", m.ini[1], g.ds_cost.game_start.crystal, 0, count_max);
}

void sc_money_save(Game& g)
{
    IniFile f = g.ini(g.ds_ini.game);
    sc_money_save(g, f);
}

void sc_money_save(Game& g, IniFile& f)
{
    const auto& m = g.ds_money;
    f.write_real("progress", m.ini[0], m.gold.count);
    f.write_real("progress", m.ini[1], m.crystal.count);
}

} // namespace qx3
