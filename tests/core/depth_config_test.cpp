// The draw order: the last matching row wins, a kind row takes descendants, an exact row
// does not, and names match only the name rows.

#include "core/depth_config.h"
#include "engine/instance.h"
#include "tests/stand_in.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Without a parent the kind hangs directly under Entity, so it can take no depth from another kind
// named in the test.
Kind named(const char* name, Kind parent = kind_of<Entity>())
{
    return test::stand_in_kind(name, parent);
}

TEST(DepthConfig, KindsTakeTheirRows)
{
    const Kind trap = named("obj_trap");
    const Kind wall = named("obj_wall");
    const Kind wall_static = named("obj_wall_static", wall);
    const Kind creature = named("creature");
    const Kind enemy = named("enemy", creature);
    const Kind enemy_fly = named("enemy_fly", enemy);
    const Kind sticker = named("sticker");
    struct Case {
        Kind kind;
        int depth;
    };
    // Parents matter here: obj_saw has its own 120 although its parent obj_trap gives 50, while
    // boss_fly_test has no depth of its own and takes 9 from enemy_fly, not the 40 of enemy
    // further up. A kind that no row reaches, and no_kind itself, get 8.
    const Case cases[] = {
        {named("obj_blade_90", trap), 90},
        {named("obj_saw", trap), 120},
        {trap, 50},
        {named("obj_wall_chain", wall_static), 50},
        {named("obj_wall_brick", wall_static), 50},
        {wall_static, 100},
        {wall, 100},
        {named("obj_wall_box", wall), 40},
        {named("actor"), 10},
        {creature, 40},
        {named("enemy_ground", enemy), 40},
        {enemy_fly, 9},
        {named("boss_fly_test", enemy_fly), 9},
        {sticker, 50},
        {named("st_ui_color", sticker), 101},
        {named("st_ui_text_static", sticker), 50},
        {named("controller_flash"), 0},
        {named("depth_test_unnamed"), 8},
        {no_kind, 8},
    };
    for (auto [kind, depth] : cases)
        EXPECT_EQ(sc_depth_config(kind), depth) << kind.name();
}

TEST(DepthConfig, ExactRowsLeaveDescendantsAlone)
{
    // The kind actor itself has depth 10. Its child must fall through to the default 8, which
    // shows that the row is not inherited.
    const Kind actor = named("actor");
    const Kind below = kinds::add("depth_test_actor_child", actor, nullptr);
    EXPECT_EQ(sc_depth_config(below), 8);
}

TEST(DepthConfig, NamesMatchOnlyTheNameRows)
{
    struct Case {
        const char* name;
        int depth;
    };
    // The string_view asks by name instead of by kind. So "actor" gives 8 here although the kind
    // actor has depth 10, and an empty or unknown name gives 8 too.
    for (auto [name, depth] : {Case{"lava_zone", 102},
                               {"lava_static", 101},
                               {"secret_area", 41},
                               {"wall", 100},
                               {"color", 999},
                               {"graffiti", 299},
                               {"prt_sys_aura_item", 46},
                               {"no_such_layer", 8},
                               {"actor", 8},
                               {"", 8}})
        EXPECT_EQ(sc_depth_config(std::string_view(name)), depth) << name;
}

} // namespace
} // namespace qx3
