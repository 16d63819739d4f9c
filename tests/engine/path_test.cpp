// Paths: points along the way, and an instance following one at a speed.

#include "engine/path.h"
#include "tests/engine/probe.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Checks the arithmetic of Path by itself, then PathRun moving a probe a fixed distance on each
// advance. A run is started with a path, a speed and a relative flag, and advance writes the new
// place into the instance. No game step is taken, so the engine's own move plays no part.
TEST(PathShape, PointsAlongTheWayHoldAtTheEndsOfAnOpenPathAndWrapRoundAClosedOne)
{
    const Path open({{0, 0}, {10, 0}, {10, 20}}, false);
    const Path closed({{0, 0}, {10, 0}, {10, 20}}, true);
    EXPECT_DOUBLE_EQ(open.length(), 30);
    EXPECT_DOUBLE_EQ(closed.length(), 30 + std::hypot(10, 20));
    struct Case {
        const Path& path;
        double distance, x, y;
    };
    // Distance 15 uses up the first side of 10 and goes 5 into the second, giving (10, 5).
    for (auto [path, d, x, y] : {Case{open, 5, 5, 0}, Case{open, 15, 10, 5}, Case{open, 99, 10, 20},
                                 Case{open, -3, 0, 0}, Case{closed, closed.length() + 5, 5, 0}}) {
        const PathPoint p = path.at(d);
        EXPECT_DOUBLE_EQ(p.x, x) << "at " << d;
        EXPECT_DOUBLE_EQ(p.y, y) << "at " << d;
    }
}

TEST(PathShape, APathOfOneOrNoPointStaysPut)
{
    EXPECT_DOUBLE_EQ(Path({{4, 7}}, false).at(10).y, 7);
    EXPECT_DOUBLE_EQ(Path().at(10).x, 0);
    EXPECT_DOUBLE_EQ(Path().length(), 0);
}

TEST(PathRunning, ARelativeRunStartsAtTheInstanceAndStopsAtTheOpenEnd)
{
    auto g = test::fresh_game();
    auto& p = g->create<test::probe>(100, 50);
    PathRun run;
    // The path is 6 long, so speed 2 ends it on the third advance. Being relative, its first point
    // (5, 5) lies on the instance and x stays 100.
    run.start(p, Path({{5, 5}, {5, 11}}, false), 2, true);
    std::vector<double> ys;
    while (run.running()) {
        run.advance(p);
        ys.push_back(p.y);
    }
    EXPECT_EQ(ys, (std::vector<double>{52, 54, 56}));
    EXPECT_DOUBLE_EQ(p.x, 100);
}

TEST(PathRunning, AnAbsoluteRunOnAClosedPathGoesRoundUntilStopped)
{
    auto g = test::fresh_game();
    auto& p = g->create<test::probe>(100, 50);
    PathRun run;
    run.start(p, Path({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true), 4, false);
    // Five moves of 4 make 20 on a way round of 16, which leaves 4: the point (4, 0).
    for (int i = 0; i < 5; ++i)
        run.advance(p);
    EXPECT_TRUE(run.running());
    EXPECT_DOUBLE_EQ(p.x, 4);
    EXPECT_DOUBLE_EQ(p.y, 0);
    run.stop();
    run.advance(p);
    EXPECT_DOUBLE_EQ(p.x, 4);
}

} // namespace
} // namespace qx3
