/*
 * Pins the conventions that movement and drawing code can lean on: degrees, y growing downwards,
 * halves rounded to even, and repeatable random numbers. The functions are called directly with
 * tables of values, and results are compared exactly where exactness is the point.
 */
#include "engine/maths.h"
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace qx3 {
namespace {

TEST(Maths, TrigonometryIsExactAtQuarterTurns)
{
    struct Case {
        double degrees, sin, cos;
    };
    // Only the first entry names Case; that gives the list its type, and the others follow it.
    for (auto [d, s, c] : {Case{0, 0, 1},
                           {90, 1, 0},
                           {180, 0, -1},
                           {270, -1, 0},
                           {360, 0, 1},
                           {-90, -1, 0},
                           {450, 1, 0}}) {
        EXPECT_EQ(dsin(d), s) << d;
        EXPECT_EQ(dcos(d), c) << d;
    }
    EXPECT_EQ(lengthdir_x(12, 90), 0);
    // Direction 90 points up, which is negative with y down.
    EXPECT_EQ(lengthdir_y(12, 90), -12);
}

TEST(Maths, DirectionsCountCounterClockwiseWithYDown)
{
    EXPECT_DOUBLE_EQ(point_direction(0, 0, 10, 0), 0);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, -10), 90);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, 0, 10), 270);
    EXPECT_DOUBLE_EQ(point_distance(0, 0, 3, 4), 5);
    // 10 - 350 is -340, which a full turn brings to 20, the short way round.
    EXPECT_DOUBLE_EQ(angle_difference(10, 350), 20);
    EXPECT_DOUBLE_EQ(angle_difference(350, 10), -20);
    EXPECT_DOUBLE_EQ(angle_difference(180, 0), 180);
    // Half a turn is 180 whichever way it is asked, never -180.
    EXPECT_DOUBLE_EQ(angle_difference(0, 180), 180);
}

TEST(Maths, RoundingSendsHalvesToTheEvenNeighbour)
{
    struct Case {
        double in, out;
    };
    for (auto [in, out] : {Case{7.5, 8}, {32.5, 32}, {2.5, 2}, {-2.5, -2}, {3.4, 3}, {3.6, 4}})
        EXPECT_EQ(round_even(in), out) << in;
}

TEST(RandomNumbers, WholeNumbersIncludeBothEndsAndASeedRepeats)
{
    // Equal seeds stay equal only while both are drawn from equally often, hence one draw of `b`
    // for each of `a`.
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = a.irange(1, 4);
        EXPECT_EQ(v, b.irange(1, 4));
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    for (int i = 0; i < 100; ++i) {
        const double r = a.range(2, 3);
        EXPECT_GE(r, 2);
        EXPECT_LT(r, 3);
    }
    std::vector<int> list{1, 2, 3, 4, 5};
    a.shuffle(list);
    // Five distinct values in five places: a lost or doubled one would leave the set short.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{1, 2, 3, 4, 5}));
}

} // namespace
} // namespace qx3
