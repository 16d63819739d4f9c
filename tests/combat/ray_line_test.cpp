// The jagged ray's strip: points laid evenly from the ray's object to its end, two vertices
// across the direction for each, an alpha that fades in from the start, and a ray that fades
// out by its fall per unpaused draw and is then gone.

#include "combat/bullet.h"
#include "tests/display/recorder.h"
#include "tests/world/level.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

struct RayStage : test::Level {
    RayStage() : shot(g->create<obj_bullet>(100, 100)), drawn(test::record(*g))
    {
        shot.ray_x = 400;
        shot.ray_y = 100;
        shot.ray.size = 4;
        shot.ray.strands = {ray_strand(5, 0, 1)};
        shot.ray.strands.front().color = 0x3366FF;
        shot.ray.alpha_lenth = 0.5;
        sc_polygon_line(shot, cmd_set);
    }
    // The strip of the last shape drawn, from its triangles.
    std::vector<Vertex> strip() const
    {
        const std::vector<Vertex>& t = drawn.shapes.back();
        std::vector<Vertex> s{t[0], t[1]};
        for (size_t k = 2; k < t.size(); k += 3)
            s.push_back(t[k]);
        return s;
    }
    obj_bullet& shot;
    test::Recorder& drawn;
};

TEST(RayLine, LaysItsPointsEvenlyAcrossTheDirectionFadingInFromTheStart)
{
    RayStage r;
    sc_polygon_line(r.shot, cmd_draw);
    const std::vector<Vertex> s = r.strip();
    ASSERT_EQ(s.size(), 8u);
    // one step of 1 / 3 / 0.5 per point
    const double alpha[] = {0, 2.0 / 3, 1, 1};
    for (size_t k = 0; k < 4; ++k) {
        for (size_t side = 0; side < 2; ++side) {
            const Vertex& v = s[2 * k + side];
            EXPECT_NEAR(v.x, 100 + 100.0 * k, 1e-9);
            EXPECT_NEAR(v.y, side == 0 ? 95 : 105, 1e-9) << "5 px either side";
            EXPECT_NEAR(v.alpha, alpha[k], 1e-9) << "point " << k;
            EXPECT_EQ(v.color, Color{0x3366FF});
        }
    }
}

TEST(RayLine, FadesOutByItsFallPerUnpausedDrawAndIsThenGone)
{
    RayStage r;
    r.shot.ray.alpha = 0.5;
    r.shot.ray.alpha_add = 0.25;
    sc_polygon_line(r.shot, cmd_draw);
    EXPECT_DOUBLE_EQ(r.shot.ray.alpha, 0.25);
    sc_pause(*r.g, true);
    sc_polygon_line(r.shot, cmd_draw);
    EXPECT_DOUBLE_EQ(r.shot.ray.alpha, 0.25) << "held while paused";
    sc_pause(*r.g, false);
    sc_polygon_line(r.shot, cmd_draw);
    EXPECT_FALSE(r.shot.alive());
}

TEST(RayLine, NewJittersComeOnlyWhenAStrandsKeepRunsOut)
{
    RayStage r;
    RayStrand& s = r.shot.ray.strands.front();
    s.random = 24;
    s.keep = 3;
    sc_polygon_line(r.shot, cmd_set);
    const std::vector<int> first = s.jitter_x;
    sc_polygon_line(r.shot, cmd_update);
    sc_polygon_line(r.shot, cmd_update);
    EXPECT_EQ(s.jitter_x, first) << "kept for three layings";
    sc_polygon_line(r.shot, cmd_update);
    EXPECT_NE(s.jitter_x, first);
    for (size_t k = 0; k < s.x.size(); ++k)
        EXPECT_LE(std::abs(s.x[k] - (100 + 100.0 * k)), 24);
}

} // namespace
} // namespace qx3
