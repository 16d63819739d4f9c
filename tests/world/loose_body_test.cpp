// Loose bodies: falling, resting, sleeping and waking, sticking, sliding, and boxes pushed
// by the hero or knocked back from the room's edge.

#include "tests/hearing.h"
#include "tests/world/level.h"
#include "world/obj_wall_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qx3 {
namespace {

struct Drop : test::Level {
    Drop() { floor = &wall(0, 600, 1280, 48); }
    obj_wall* floor = nullptr;
};

TEST(LooseBody, ADroppedBodyRestsOnTheFloorAndSleepsAfterFourStillSteps)
{
    Drop l;
    auto& key = l.loose(400, 400);
    int landed = -1;
    for (int s = 0; s < 60 && landed < 0; ++s) {
        l.steps(1);
        if (key._bottom)
            landed = s;
    }
    ASSERT_GE(landed, 0);
    EXPECT_DOUBLE_EQ(key.y, 576);
    l.steps(3);
    EXPECT_EQ(key._collision_sleep, 1);
    EXPECT_TRUE(key._bottom);
    l.steps(1);
    EXPECT_EQ(key._collision_sleep, 0) << "asleep";
    l.g->destroy(*l.floor);
    l.steps(10);
    EXPECT_DOUBLE_EQ(key.y, 576) << "a sleeping body keeps its place";
    key._dinamic_zone = true; // a wake zone of a wall standing still
    l.steps(1);
    EXPECT_EQ(key._collision_sleep, 0);
    key._dinamic_zone = key._dinamic_active = true; // the zone of a wall on the move
    l.steps(1);
    EXPECT_EQ(key._collision_sleep, 4);
    EXPECT_FALSE(key._bottom) << "awake, it finds the floor gone";
    l.steps(1);
    EXPECT_GT(key.y, 576);
    const double y = key.y;
    key._collision_sleep = 0;
    l.steps(1);
    EXPECT_GT(key.y, y) << "still falling, it keeps itself awake";
    key._jumper = true;
    l.steps(3);
    EXPECT_GT(key.y, 576) << "a jumper wakes it";
}

TEST(LooseBody, AStickyBodyStopsDeadOnAWallUntilAJumperLaunchesIt)
{
    test::Level l;
    l.wall(0, 0, 100, 720);
    auto& body = l.loose(200, 300);
    body.stick = true;
    body._hspeed = -30;
    l.steps(5);
    EXPECT_TRUE(body._left);
    const double y = body.y;
    l.steps(20);
    EXPECT_DOUBLE_EQ(body.y, y);
    EXPECT_DOUBLE_EQ(body.x, 124);
    body._jumper = true;
    body._hspeed = 6;
    body._vspeed = -6;
    l.steps(2);
    EXPECT_GT(body.x, 124);
}

TEST(LooseBody, SlickDecidesHowFarItSlides)
{
    for (double slick : {0.0, 0.98}) {
        Drop l;
        auto& body = l.loose(400, 576);
        body.slick = slick;
        l.steps(1);
        body._hspeed = 10;
        l.steps(1);
        if (slick == 0) {
            EXPECT_DOUBLE_EQ(body._hspeed, 0);
            continue;
        }
        EXPECT_NEAR(body._hspeed, 9.8, 1e-9);
        l.steps(200);
        EXPECT_DOUBLE_EQ(body._hspeed, 0);
        EXPECT_GT(body.x, 400 + 10 * 30);
    }
}

struct BoxRoom : test::Level {
    BoxRoom()
    {
        g->collision_dinamic_wall = true;
        wall(0, 600, 2000, 48);
    }
};

// Each shove sets 8 px a step; on the floor the box's own grip (0.9) takes that to 7.2
// before it moves, and in the air it keeps the whole 8. It then slides on ahead, slowing,
// until the hero catches up and shoves it again.
TEST(BoxPush, TheHeroPushingFromTheSideShovesItAtEightPixelsAStepLessTheFloorsGrip)
{
    BoxRoom l;
    auto& box = l.g->create<obj_wall_box>(600, 576);
    auto& h = l.hero(600 - 24 - 22, 576);
    l.steps(2);
    h._control_right = true;
    l.steps(1);
    EXPECT_DOUBLE_EQ(box._hspeed, 8 * 0.9) << "shoved at 8, then the floor's grip";
    int shoves = 0;
    for (int n = 0; n < 60; ++n) {
        const double before = box._hspeed;
        const bool grounded = box._bottom;
        l.steps(1);
        if (box._hspeed <= before)
            continue; // sliding on ahead of him, slowed by the floor
        ++shoves;
        EXPECT_DOUBLE_EQ(box._hspeed, grounded ? 8 * 0.9 : 8) << "step " << n;
    }
    EXPECT_GE(shoves, 3) << "he catches up and shoves it again";
    EXPECT_GT(box.x, h.x);
}

TEST(BoxPush, ABoxLandingOnTheFloorSoundsItsBounce)
{
    BoxRoom l;
    const AudioRecorder& heard = test::listen(*l.g);
    l.g->create<obj_wall_box>(600, 400);
    l.steps(30);
    EXPECT_EQ(heard.count("snd_bounce_1"), 1)
        << "once, as it lands; its bounce 0 keeps nothing to bounce with";
}

TEST(BoxPush, StandingOnTheBoxAndPushingAWallDrivesItTheOtherWay)
{
    BoxRoom l;
    l.wall(0, 0, 100, 600);
    auto& box = l.g->create<obj_wall_box>(100 + 24, 576);
    auto& h = l.hero(100 + 22, 552 - 24);
    l.steps(2);
    ASSERT_TRUE(h._left);
    h._control_left = true;
    l.steps(1);
    EXPECT_GT(box._hspeed, 0);
    EXPECT_GT(box.x, 124);
}

TEST(BoxPush, ABoxPastTheLeftEdgeIsKnockedBackRight)
{
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        BoxRoom l;
        l.g->random.reseed(seed);
        auto& box = l.g->create<obj_wall_box>(10, 576);
        sc_moving_box_bounce(box);
        EXPECT_GE(box._hspeed, 2);
        EXPECT_LE(box._hspeed, 8);
        EXPECT_EQ(box._collision_sleep, box.collision_sleep);
    }
}

} // namespace
} // namespace qx3
