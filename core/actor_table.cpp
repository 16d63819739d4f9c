/*
 * Fills the hero catalogue from a fixed list and then brings in prices and saved progress. The
 * list is built once and only read, while the catalogue is wiped and refilled on every call of
 * sc_actor_config. Since the wipe also drops what the player owns, the load calls at the end are
 * part of the job and not optional extras. Prices come after the rows, because each row carries
 * the price class they are worked out from.
 */
#include "core/actor_table.h"

#include "core/game.h"
#include "core/owned_lists.h"

namespace qx3 {
namespace {

// One row of the list, filled by position. Neighbouring fields often share a type, so two swapped
// values can compile unnoticed; a new field needs a value at the same place in every row.
struct Hero {
    // The catalogue key, which identifies the hero. It must be unique, whereas the display name
    // need not be: both ninja and ninja_girl show the name ninja, and thug shows garvo.
    const char* key;
    const char* name;
    const char* skin;
    // May hold several hats or none: stickgirl has two, iceman has none.
    std::vector<std::string> cap;
    Color blood;
    int gender;
    // The key of another row, not a display name. The rows pair up both ways, as ghost names witch
    // and witch names ghost, so renaming a key means changing its partner's row as well.
    const char* finish;
    // Empty braces in a row mean no aura, which differs from an aura of colour 0. It is set apart
    // from the blood colour: the two are equal for thug but not for dummy.
    std::optional<Color> aura;
    // The name of a price class rather than a price. In this list the cfg1 heroes have no art, and
    // those of the other classes have one or two.
    const char* cost_cfg;
    // Keys of the art table, where each one used here has a row; an art renamed there must be
    // renamed here too.
    std::vector<std::string> art;
};

constexpr int m = gender_male;
constexpr int f = gender_female;
// These two vectors are copied into the list when heroes() first runs, so that first call must
// come after this file's globals have been constructed.
const std::vector<std::string> no_cap;
const std::vector<std::string> assassin_caps{"s_cap_21_1", "s_cap_21_2", "s_cap_21_3"};

const std::vector<Hero>& heroes()
{
    // Built on the first call and shared by later ones. The rows hold plain pointers to string
    // literals, which live as long as the program.
    static const std::vector<Hero> list{
        {"korvel_qx1",
         "korvel",
         "s_actor_1_qx1",
         {"s_cap_1"},
         2039803,
         m,
         "miss_vok_qx1",
         {},
         "cfg1",
         {}},
        {"miss_vok_qx1",
         "miss vok",
         "s_actor_6_qx1",
         {"s_cap_6"},
         8092671,
         f,
         "korvel_qx1",
         {},
         "cfg1",
         {}},
        {"iceman", "iceman", "s_actor_3", no_cap, 16777123, m, "icegirl", {}, "cfg1", {}},
        {"icegirl", "icegirl", "s_actor_9", {"s_cap_9"}, 16777123, f, "iceman", {}, "cfg1", {}},
        {"ninja",
         "ninja",
         "s_actor_7",
         {"s_cap_7"},
         1579032,
         m,
         "ninja_girl",
         {},
         "cfg2",
         {"double_jump"}},
        {"ninja_girl",
         "ninja",
         "s_actor_8",
         {"s_cap_8"},
         1579032,
         f,
         "ninja",
         {},
         "cfg2",
         {"double_jump"}},
        {"thug",
         "garvo",
         "s_actor_4",
         {"s_cap_4"},
         16776960,
         m,
         "sarah",
         16776960,
         "cfg2",
         {"rocket", "blaster"}},
        {"sarah",
         "lissel",
         "s_actor_10",
         no_cap,
         16776960,
         f,
         "thug",
         16776960,
         "cfg2",
         {"bfg", "laser"}},
        {"stickman",
         "stickman",
         "s_actor_20",
         {"s_cap_20"},
         1579032,
         m,
         "stickgirl",
         {},
         "cfg1",
         {}},
        {"stickgirl",
         "stickgirl",
         "s_actor_22",
         {"s_cap_22", "s_cap_6"},
         1579032,
         f,
         "stickman",
         {},
         "cfg1",
         {}},
        {"punk",
         "punk",
         "s_actor_16",
         no_cap,
         12451770,
         m,
         "punk_girl",
         {},
         "cfg2",
         {"rocket", "railgun"}},
        {"punk_girl",
         "punk girl",
         "s_actor_19",
         no_cap,
         11960319,
         f,
         "punk",
         {},
         "cfg2",
         {"railgun", "bfg"}},
        {"dummy",
         "dummy",
         "s_actor_11",
         {"s_cap_11"},
         12709887,
         m,
         "dummy_girl",
         7536543,
         "cfg2",
         {"respawn_1"}},
        {"dummy_girl",
         "dummy",
         "s_actor_12",
         {"s_cap_12"},
         16751612,
         f,
         "dummy",
         7536543,
         "cfg2",
         {"respawn_1"}},
        {"ghost",
         "ghost",
         "s_actor_15",
         {"s_cap_15"},
         1579032,
         m,
         "witch",
         1579032,
         "cfg3",
         {"jetpack_1", "shield_1"}},
        {"witch",
         "witch",
         "s_actor_18",
         {"s_cap_18"},
         1579032,
         f,
         "ghost",
         1579032,
         "cfg3",
         {"health_1", "jetpack_1"}},
        {"assassin",
         "assassin",
         "s_actor_21",
         assassin_caps,
         12709887,
         m,
         "assassin_girl",
         {},
         "cfg2",
         {"saw_1"}},
        {"assassin_girl",
         "assassin",
         "s_actor_23",
         assassin_caps,
         12709887,
         f,
         "assassin",
         {},
         "cfg2",
         {"saw_1"}},
        {"alien",
         "alien",
         "s_actor_13",
         no_cap,
         7536543,
         m,
         "alien_girl",
         {},
         "cfg2",
         {"laser", "railgun"}},
        {"alien_girl",
         "alien",
         "s_actor_25",
         no_cap,
         7536543,
         f,
         "alien",
         {},
         "cfg2",
         {"bfg", "laser"}},
        {"raptor",
         "raptor",
         "s_actor_14",
         {"s_cap_21_3"},
         7536543,
         m,
         "raptor_girl",
         7536543,
         "cfg1",
         {}},
        {"raptor_girl",
         "raptor",
         "s_actor_24",
         {"s_cap_21_3"},
         16751612,
         f,
         "raptor",
         16751612,
         "cfg1",
         {}},
        {"fox", "fox", "s_actor_17", {"s_cap_17"}, 55551, m, "fairy", {}, "cfg2", {"jetpack_1"}},
        {"fairy", "fairy", "s_actor_27", {"s_cap_9"}, 9165210, f, "fox", {}, "cfg2", {"respawn_1"}},
        {"thief", "thief", "s_actor_2", {"s_cap_2"}, 12709887, m, "thief_girl", {}, "cfg1", {}},
        {"thief_girl", "thief", "s_actor_28", {"s_cap_28"}, 12709887, f, "thief", {}, "cfg1", {}},
        {"hunter",
         "hunter",
         "s_actor_5",
         {"s_cap_5"},
         1579032,
         m,
         "hunter_girl",
         {},
         "cfg2",
         {"rocket", "damage_2"}},
        {"hunter_girl",
         "hunter",
         "s_actor_26",
         {"s_cap_26"},
         1579032,
         f,
         "hunter",
         {},
         "cfg2",
         {"shoot_2", "rocket"}},
    };
    return list;
}

} // namespace

void sc_actor_config(Game& g)
{
    auto& t = g.ds_actor;
    // Starting from an empty table keeps a repeated call from piling up entries or carrying over
    // old ownership.
    t = {};
    // The values of the fallback entry, kept apart from the heroes' rows: a hero does not take his
    // gender or price class from here, as both are set from his row below.
    t._default.gender = gender_male;
    t._default.cost_cfg = "cfg1";
    t._default.cost = 100;
    t._default.cost_type = money_gold;
    for (const Hero& h : heroes()) {
        // The reference is used only within this pass, before the next add can change the table's
        // storage.
        ActorEntry& e = t.add(h.key);
        e.name = h.name;
        e.skin = h.skin;
        e.cap = h.cap;
        e.blood = h.blood;
        e.gender = h.gender;
        e.finish = h.finish;
        e.aura = h.aura;
        e.cost_cfg = h.cost_cfg;
        e.art = h.art;
    }
    // The pair owned from the start. It is set before the saved list is loaded, and both keys must
    // exist in the list above.
    t.unlock_list = {"korvel_qx1", "miss_vok_qx1"};
    // Needs each entry's cost_cfg, so it has to follow the loop.
    sc_ds_default_param_cost(t, g.ds_cost.actor);
    // The two loads come last because the reset at the top would wipe whatever they bring in.
    sc_ini_list(g, cmd_load, kind_actor);
    sc_ini_load(g, kind_actor);
}

} // namespace qx3
