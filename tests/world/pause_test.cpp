// Pausing freezes the engine's motion and the level's timers and gives back to each frozen
// instance what it had; bodies that run their own speeds take them up in their next step.

#include "tests/world/level.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// A shot flying by the engine's speed and direction, with a frame timer of its own.
class shot_stand_in : public Entity {
public:
    QX3_KIND(shot_stand_in, Entity)
    void on_timer(int n) override { fired.push_back(n); }
    std::vector<int> fired;
};

TEST(Pause, AShotFliesOnWithItsSpeedAndDirectionAndAStillOneStaysStill)
{
    test::Level l;
    auto& shot = l.g->create<shot_stand_in>(100, 100);
    shot.set_motion(30, 12);
    auto& still = l.g->create<shot_stand_in>(300, 300);
    sc_pause(*l.g, true);
    EXPECT_TRUE(l.g->pause);
    EXPECT_DOUBLE_EQ(shot.speed(), 0);
    EXPECT_DOUBLE_EQ(shot.speed_pause, 12);
    l.steps(5);
    EXPECT_DOUBLE_EQ(shot.x, 100);
    sc_pause(*l.g, true); // a repeated request changes nothing
    sc_pause(*l.g, false);
    EXPECT_FALSE(l.g->pause);
    EXPECT_NEAR(shot.speed(), 12, 1e-9);
    EXPECT_NEAR(shot.direction(), 30, 1e-9);
    EXPECT_DOUBLE_EQ(still.speed(), 0);
}

TEST(Pause, HeldTimersResumeWhereTheyStopped)
{
    test::Level l;
    auto& shot = l.g->create<shot_stand_in>(100, 100);
    shot.timer[2] = 3;
    l.steps(1);
    sc_pause(*l.g, true);
    l.steps(10);
    EXPECT_TRUE(shot.fired.empty());
    EXPECT_EQ(shot.timer[2], 2);
    sc_pause(*l.g, false);
    l.steps(1);
    EXPECT_TRUE(shot.fired.empty());
    l.steps(1);
    EXPECT_EQ(shot.fired, std::vector<int>{2});
}

TEST(Pause, ABodyCreatedWhilePausedKeepsItsSpeedOnResume)
{
    test::Level l;
    sc_pause(*l.g, true);
    auto& spark = l.g->create<shot_stand_in>(100, 100);
    spark.set_motion(90, 4);
    sc_pause(*l.g, false);
    EXPECT_NEAR(spark.speed(), 4, 1e-9);
    EXPECT_NEAR(spark.direction(), 90, 1e-9);
}

TEST(Pause, ABodyCreatedWhilePausedHoldsItsTimersUntilTheResume)
{
    test::Level l;
    sc_pause(*l.g, true);
    auto& late = l.g->create<shot_stand_in>(100, 100);
    late.timer[3] = 2;
    l.steps(10);
    EXPECT_TRUE(late.fired.empty());
    EXPECT_EQ(late.timer[3], 2);
    sc_pause(*l.g, false);
    l.steps(2);
    EXPECT_EQ(late.fired, std::vector<int>{3});
}

TEST(Pause, BodiesWithTheirOwnSpeedsTakeThemUpInTheirNextStep)
{
    test::Level l;
    l.wall(0, 600, 1280, 48);
    auto& h = l.hero(400, 576);
    l.steps(1);
    h._control_right = true;
    l.steps(4);
    const double x = h.x, speed = h.hspeed;
    ASSERT_GT(speed, 0);
    sc_pause(*l.g, true);
    l.steps(10);
    EXPECT_DOUBLE_EQ(h.x, x) << "a paused hero does not move";
    sc_pause(*l.g, false);
    EXPECT_DOUBLE_EQ(h.hspeed, 0);
    l.steps(1);
    EXPECT_DOUBLE_EQ(h.hspeed, speed + 1);
}

} // namespace
} // namespace qx3
