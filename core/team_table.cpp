/*
 * Rebuilds the teammate table with two entries, then reads the owned ones. The health and damage
 * tables must be filled before this runs, since the defaults are taken from them.
 */
#include "core/team_table.h"

#include "core/game.h"
#include "core/owned_lists.h"

namespace qx3 {

void sc_team_config(Game& g)
{
    TeamTable& t = g.ds_team;
    t = {};
    t._default.health = g.ds_health.friend_.cfg1;
    t._default.damage = g.ds_damage.friend_.cfg1;
    t._default.cost_type = money_crystal;
    struct Mate {
        const char* key;
        const char* object;
        const char* skin;
        const char* cap;
        const char* weapon;
    };
    for (const Mate& m : {Mate{"cfg1", "team_1", "s_actor_15", "s_cap_15", "rocket_2"},
                          {"cfg2", "team_2", "s_actor_18", "s_cap_18", "railgun_1"}}) {
        TeamEntry& e = t.add(m.key);
        e.object = m.object;
        e.skin = m.skin;
        e.cap = m.cap;
        e.weapon = m.weapon;
    }
    // Mixes the order of the names only; entries are still found by key.
    g.random.shuffle(t.name_list);
    sc_ini_list(g, cmd_load, kind_team);
}

} // namespace qx3
