// The control-size bar lights one segment more for each size up.

#include "screens/control_bar.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

TEST(ControlBar, LightsOneTwoAndThreeSegmentsFromTheSmallestSize)
{
    auto g = test::fresh_game();
    struct Case {
        double set;
        int lit;
    };
    for (Case c : {Case{-1, 1}, Case{0, 2}, Case{1, 3}}) {
        g->ds_setting.control_set = c.set;
        EXPECT_EQ(sc_bar_lit(*g), c.lit) << "control_set " << c.set;
    }
}

} // namespace
} // namespace qx3
