// Kinds named by their names in the code: a name that no kind registers and no file says is
// to come is a typing mistake that would find no kind, silently.

#include "core/depth_config.h"
#include "core/kind_names.h"
#include "tests/stand_in.h"

#include <gtest/gtest.h>

#include <string>

namespace qx3 {
namespace {

bool known(std::string_view name)
{
    return kinds::find(name) || kinds::to_come(name);
}

// A test may stand in for a kind to come; the game itself may not build one and still say it
// is to come.
bool built_by_the_game(std::string_view name)
{
    const Kind k = kinds::find(name);
    if (!k)
        return false;
    const auto made = k.make();
    return !dynamic_cast<const test::stand_in_body*>(made.get());
}

TEST(KindNames, EveryNameTheCodeUsesIsAKindOrOneToCome)
{
    for (std::string_view name : kind_names())
        EXPECT_TRUE(known(name)) << name << " is named in core/kind_names.h";
    for (std::string_view name : sc_depth_config_kind_names())
        EXPECT_TRUE(known(name)) << name << " is named in the draw-order table";
}

TEST(KindNames, AKindToComeIsNotBuiltYet)
{
    for (const std::string& name : kinds::all_to_come())
        EXPECT_FALSE(built_by_the_game(name)) << name << " is built: its to-come line must go";
}

TEST(KindNames, ANameIsFoundAsItsKindOrAsNone)
{
    EXPECT_EQ(named_controller_game().name(), "controller_game");
    EXPECT_FALSE(kinds::find("enemy_grond")) << "a mistyped name finds nothing";
    EXPECT_FALSE(known("enemy_grond"));
}

} // namespace
} // namespace qx3
