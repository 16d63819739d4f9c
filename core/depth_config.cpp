/*
 * Turns a kind or a name into a draw depth by scanning one ordered table. The lookup by kind
 * resolves the names through the kind registry and follows descent, while the two lookups by name
 * compare strings alone. These three scan every row without stopping early and share one fallback
 * depth. Row order therefore counts as much as the numbers: a general row must stand before the
 * rows that refine it.
 */
#include "core/depth_config.h"

#include <vector>

namespace qx3 {
namespace {

// How a row names what it matches: a kind with its descendants, one kind alone, or the name
// of a layer or particle system.
enum class Match { kind, exactly, text };

// Holds a view, not a copy, so the text must outlive the table; string literals do.
struct Name {
    Match match;
    std::string_view name;
};

struct Row {
    std::vector<Name> names;
    int depth;
};

constexpr Match K = Match::kind;
constexpr Match X = Match::exactly;
constexpr Match T = Match::text;

// Tested in order; every matching row replaces the result, so the last match wins.
const std::vector<Row>& rows()
{
    // Were obj_launcher_ball a descendant of obj_launcher, it would take 42 from that row and then
    // 99 from its own further down. Swapping the two rows would leave it at 42.
    static const std::vector<Row> table{
        {{{X, "actor"}}, 10},
        {{{K, "creature"}}, 40},
        {{{K, "enemy_fly"}}, 9},
        {{{K, "obj_bullet_grenade"}}, 8},
        {{{K, "obj_bullet_blaster"},
          {K, "obj_bullet_rocket"},
          {K, "obj_bullet_railgun"},
          {K, "obj_bullet_bfg"},
          {K, "obj_bullet_laser"}},
         30},
        {{{K, "secret_area"}}, 41},
        {{{K, "obj_launcher"}, {K, "obj_turel"}}, 42},
        {{{K, "obj_item"}, {K, "obj_key"}, {K, "obj_secret"}}, 45},
        {{{K, "obj_spawner"}}, 50},
        {{{K, "obj_jumper"}}, 50},
        {{{K, "obj_finish"}}, 41},
        {{{K, "obj_button_laser"}, {K, "obj_trap"}, {K, "obj_laser"}}, 50},
        {{{X, "obj_stick_top"}}, 60},
        {{{X, "obj_portal"}, {X, "obj_checkpoint_study"}}, 90},
        {{{K, "obj_blade_90"}}, 90},
        {{{X, "obj_launcher_ball"}}, 99},
        {{{K, "obj_saw"}, {X, "obj_kapkan"}, {X, "obj_button_kapkan"}}, 120},
        {{{X, "obj_lava_ball"}}, 103},
        {{{X, "obj_wall"}, {K, "obj_wall_static"}}, 100},
        {{{X, "obj_wall_box"}}, 40},
        {{{K, "obj_wall_dinamic"}}, 110},
        {{{K, "obj_wall_chain"}, {X, "obj_wall_brick"}, {X, "particle_wall_destroy"}}, 50},
        {{{X, "particle_wave"}}, 31},
        {{{X, "particle_meat"}}, 40},
        {{{X, "obj_meat"}}, 41},
        {{{X, "particle_blood"}}, 41},
        {{{X, "particle_actor_finish"}}, 40},
        {{{X, "particle_cinema"}}, 51},
        {{{T, "prt_sys_aura"}}, 41},
        {{{T, "prt_sys_aura_item"}}, 46},
        {{{X, "particle_art_saw"}}, 8},
        {{{T, "wall"}}, 100},
        {{{T, "rail"}, {T, "green"}, {T, "grass_1"}}, 200},
        {{{T, "wall_f96"}, {T, "sand"}}, 99},
        {{{T, "wall_f48"}}, 98},
        {{{T, "tatoo_64"}, {T, "grass_3"}}, 97},
        {{{T, "shadow"}, {T, "shadow_ground"}}, 96},
        {{{T, "border"}}, 95},
        {{{T, "mark_static"}}, 92},
        {{{T, "liana"}, {T, "stick_top"}}, 91},
        {{{T, "graffiti"}}, 299},
        {{{T, "grass_2"}}, 300},
        {{{T, "wall_b48"}}, 301},
        {{{T, "color"}}, 999},
        {{{T, "lava_static"}}, 101},
        {{{T, "lava_zone"}}, 102},
        {{{T, "secret_area"}}, 41},
        {{{X, "controller_flash"}}, 0},
        {{{K, "sticker"}}, 50},
        {{{X, "st_ui_misc_menu"}}, 7},
        {{{X, "st_ui_study"}}, 10},
        {{{X, "st_ui_background"}, {X, "st_ui_game_logo"}}, 100},
        {{{X, "st_ui_gradient"}}, 95},
        {{{X, "st_ui_color"}}, 101},
    };
    return table;
}

// Some rows also give 8, so a result of 8 does not tell whether anything matched.
constexpr int unmatched = 8;

// A row naming a kind the game does not have never matches.
bool matches(const Name& n, Kind kind)
{
    // Layer names are skipped here, so a kind that shares its name with a layer, as secret_area
    // does, is matched by its kind row alone.
    if (n.match == Match::text)
        return false;
    const Kind named = kinds::find(n.name);
    // Without this test an empty kind passed in could compare equal to a name that was not found,
    // and so take the depth of an unrelated row.
    if (!named)
        return false;
    return n.match == Match::exactly ? kind == named : kind.is(named);
}

} // namespace

int sc_depth_config(Kind kind)
{
    int depth = unmatched;
    for (const Row& row : rows())
        for (const Name& n : row.names)
            if (matches(n, kind))
                depth = row.depth;
    return depth;
}

// Whole names are compared, not prefixes: "wall_f96" gives 99 and is untouched by the "wall" row
// at 100. A name listed just as a kind, such as "obj_saw", falls back to 8.
int sc_depth_config(std::string_view name)
{
    int depth = unmatched;
    for (const Row& row : rows())
        for (const Name& n : row.names)
            if (n.match == Match::text && n.name == name)
                depth = row.depth;
    return depth;
}

// Descent is not followed, since the kind may not be registered: a descendant of obj_saw without a
// row of its own gets 8 here, but at least the obj_saw row when looked up by kind.
int sc_depth_config_kind_named(std::string_view kind)
{
    int depth = unmatched;
    for (const Row& row : rows())
        for (const Name& n : row.names)
            if (n.match != Match::text && n.name == kind)
                depth = row.depth;
    return depth;
}

// Names come in table order, and one listed in two kind rows would appear twice.
std::vector<std::string_view> sc_depth_config_kind_names()
{
    std::vector<std::string_view> out;
    for (const Row& row : rows())
        for (const Name& n : row.names)
            if (n.match != Match::text)
                out.push_back(n.name);
    return out;
}

} // namespace qx3
