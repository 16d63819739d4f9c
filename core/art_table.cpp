/*
 * Builds the catalogue of arts, extends the player's ownership when one is bought, and picks the
 * values of the saw in use. Configuring goes in two passes over one fixed list: the first creates
 * the keys, so that the parameters can be set by name, and the second fills in class, type, rank,
 * price class and look. Class, type and rank then decide which weaker arts come along with a
 * purchase, so a change to those columns changes what a player receives.
 */
#include "core/art_table.h"

#include "core/game.h"
#include "core/owned_lists.h"

#include <utility>

namespace qx3 {
namespace {

// The columns that every art has. Values that only some types use, such as damage or timers, are
// set by key in set_parameters.
struct Art {
    const char* key;
    int art_class;
    int type;
    // Orders the arts within one class and type. Arts that should stay separate purchases share a
    // rank, as drop_1 and drop_2 do, or blaster and rocket.
    int rank;
    const char* cost_cfg;
    const char* skin;
    const char* about;
};

// The card backdrop `s_art_bg` has this many frames.
constexpr int art_back_frames = 4;
constexpr int p = art_passive, a = art_ability, s = art_skill;

// The shop's order, which every walk over the table keeps.
const std::vector<Art>& arts()
{
    static const std::vector<Art> list{
        {"empty", art_empty, art_empty, 1, "cfg1", "s_art_empty", "empty"},
        {"damage_1", p, art_damage, 1, "cfg1", "s_art_damage", "damage"},
        {"damage_2", p, art_damage, 2, "cfg1", "s_art_damage", "damage"},
        {"damage_3", p, art_damage, 3, "cfg2", "s_art_damage", "damage"},
        {"shield_1", p, art_shield, 1, "cfg2", "s_art_shield", "shield"},
        {"blaster", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_blaster", "boost weapon"},
        {"rocket", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_rocket", "boost weapon"},
        {"railgun", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_railgun", "boost weapon"},
        {"bfg", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_bfg", "boost weapon"},
        {"laser", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_laser", "boost weapon"},
        {"grenade", p, art_boost_weapon, 1, "cfg1", "s_art_weapon_grenade", "boost weapon"},
        {"health_1", p, art_regeneration, 1, "cfg2", "s_art_health", "regeneration"},
        {"health_2", p, art_regeneration, 2, "cfg3", "s_art_health", "regeneration"},
        {"shoot_1", p, art_rate_of_fire, 1, "cfg1", "s_art_shoot_speed", "rate of fire"},
        {"shoot_2", p, art_rate_of_fire, 2, "cfg1", "s_art_shoot_speed", "rate of fire"},
        {"shoot_3", p, art_rate_of_fire, 3, "cfg2", "s_art_shoot_speed", "rate of fire"},
        {"drop_1", a, art_drop, 1, "cfg2", "s_art_drop_health", "medkits drop"},
        {"drop_2", a, art_drop, 1, "cfg2", "s_art_drop_weapon", "guns drop"},
        {"double_jump", a, art_double_jump, 1, "cfg1", "s_art_double_jump", "double jump"},
        {"jetpack_1", a, art_jetpack, 1, "cfg1", "s_art_jetpack_1", "jetpack"},
        {"jetpack_2", a, art_jetpack, 2, "cfg2", "s_art_jetpack_2", "big jetpack"},
        {"respawn_1", a, art_respawn, 1, "cfg2", "s_art_free_respawn", "resurrection"},
        {"respawn_2", a, art_respawn, 2, "cfg3", "s_art_free_respawn", "resurrection"},
        {"boost_speed", s, art_boost_speed, 1, "cfg3", "s_art_boost_speed", "boost speed"},
        {"quad_damage", s, art_quad_damage, 1, "cfg4", "s_art_quad_damage", "quad damage"},
        {"saw_1", s, art_saw, 1, "cfg3", "s_art_saw", "saw"},
        {"cheat", s, art_cheat, 1, "cfg4", "s_art_cheat", "cheat"},
    };
    return list;
}

// The parameters of each type, by key; timers and reloads in seconds.
void set_parameters(ArtTable& t)
{
    // Lookup with at() throws for a key the table lacks, so a renamed row must be renamed here as
    // well; fields not set here keep their defaults.
    t.entries.at("damage_1").damage = 15;
    t.entries.at("damage_2").damage = 25;
    t.entries.at("damage_3").damage = 50;
    auto& shield = t.entries.at("shield_1");
    shield.shield = 50;
    shield.regen = 0.05;
    const std::pair<const char*, int> boosts[] = {
        {"blaster", weapon_blaster}, {"rocket", weapon_rocket}, {"railgun", weapon_railgun},
        {"bfg", weapon_bfg},         {"laser", weapon_laser},   {"grenade", weapon_grenade}};
    // These six differ only in the weapon they favour; the boost is the same 25 for each.
    for (auto [key, weapon] : boosts) {
        auto& e = t.entries.at(key);
        e.weapon = weapon;
        e.boost = 25;
    }
    t.entries.at("health_1").regen = 0.025;
    t.entries.at("health_2").regen = 0.05;
    t.entries.at("shoot_1").boost = 10;
    t.entries.at("shoot_2").boost = 20;
    t.entries.at("shoot_3").boost = 30;
    const auto set = [&](const char* key, auto&& fill) { fill(t.entries.at(key)); };
    set("drop_1", [](ArtEntry& e) { e.item = "health", e.count = 1, e.chance = 50; });
    set("drop_2", [](ArtEntry& e) { e.item = "weapon", e.count = 1, e.chance = 50; });
    set("jetpack_1", [](ArtEntry& e) { e.item = "s_item_jetpack", e.timer = 2; });
    set("jetpack_2", [](ArtEntry& e) { e.item = "s_item_jetpack_big", e.timer = 6; });
    t.entries.at("respawn_1").count = 1;
    t.entries.at("respawn_2").count = 2;
    set("boost_speed",
        [](ArtEntry& e) { e.boost_weapon = 50, e.boost_speed = 20, e.timer = 8, e.reload = 12; });
    set("quad_damage", [](ArtEntry& e) { e.boost = 4, e.timer = 8, e.reload = 12; });
    set("saw_1", [](ArtEntry& e) {
        e.damage = 50, e.distance = 320, e.distance_max = 1;
        // The saw is the one art here given none as its timer; the other skills run for 8 seconds
        // and reload for 12.
        e.particle = "particle_art_saw", e.timer = none, e.reload = 4;
    });
    set("cheat", [](ArtEntry& e) { e.timer = 8, e.reload = 12; });
}

} // namespace

void sc_art_config(Game& g)
{
    auto& t = g.ds_art;
    // This also clears the owned list and the selected saw along with the entries.
    t = {};
    t._default.cost_cfg = "cfg1";
    // All keys are added before any parameter is set, because set_parameters expects to find them.
    for (const Art& art : arts())
        t.add(art.key);
    set_parameters(t);
    for (const Art& art : arts()) {
        auto& e = t.entries.at(art.key);
        e.art_class = art.art_class;
        e._type = art.type;
        e.rank = art.rank;
        e.cost_cfg = art.cost_cfg;
        e.skin = art.skin;
        e.about = art.about;
        // Drawn anew on each configuration, as a frame from 0 to 3, so an art's backdrop can
        // differ between runs.
        e.skin_back = g.random.irange(0, art_back_frames - 1);
    }
    // The arts owned from the start, put in place before the saved list is loaded at the end.
    t.unlock_list = {"empty", "damage_1", "shoot_1"};
    sc_ds_default_param_cost(t, g.ds_cost.art);
    sc_ini_list(g, cmd_load, kind_art);
}

void sc_buy_skill(Game& g, const std::string& art, IniFile& f)
{
    auto& t = g.ds_art;
    // An unknown key ends the purchase with nothing added and nothing saved. The pointer stays
    // valid below, since only the owned list grows and not the entries.
    const ArtEntry* bought = t.find(art);
    if (!bought)
        return;
    // Checking first keeps a key from being listed twice when a lower rank was bought earlier.
    const auto own = [&](const std::string& key) {
        if (!t.owns(key))
            t.unlock_list.push_back(key);
    };
    own(art);
    for (const std::string& key : t.name_list) {
        const ArtEntry& e = t.entries.at(key);
        // Buying damage_3 also gives damage_1 and damage_2. Buying rocket gives no other weapon
        // boost, because they all have rank 1 and the comparison is strict.
        if (e.art_class == bought->art_class && e._type == bought->_type && e.rank < bought->rank)
            own(key);
    }
    // The list is written through the caller's open file, once, after all the ranks are in.
    sc_ini_list_save(g, f, kind_art);
}

SawArt sc_art_saw(const Game& g)
{
    const ArtEntry* e = g.ds_art.find(g.ds_art.saw_select);
    // A selection that is missing or names an art of another type falls back to saw_1. If that is
    // absent too, as before the table is configured, the result holds the default values of
    // SawArt.
    if (!e || e->_type != art_saw)
        e = g.ds_art.find("saw_1");
    if (!e)
        return {};
    return {.damage = e->damage, .distance = e->distance, .distance_max = e->distance_max};
}

} // namespace qx3
