// The room's bounds for each shape of body, and rays from a body to the first wall.

#include "tests/world/level.h"
#include "world/obj_trap.h"
#include "world/ray.h"
#include "world/room_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx3 {
namespace {

TEST(RoomBounds, AGroundBodyIsStoppedAtEachEdgeAndKilledOrRemovedBelow)
{
    // Each row starts a body past one edge of the 1280 x 720 room and gives the place it must be
    // put back to.
    struct Case {
        double x, y;
        double to_x, to_y;
    };
    // A body here is held 24 px inside the edge, so 1275 comes back to 1280 - 24 = 1256 and a y of
    // 5 goes down to 24.
    for (auto c : {Case{10, 300, 24, 300}, Case{1275, 300, 1256, 300}, Case{400, 5, 400, 24}}) {
        test::Level l;
        auto& body = l.g->create<Entity>(c.x, c.y);
        body._hspeed = body._vspeed = 5;
        sc_moving_room_outside(body, kind_ground, infinite);
        EXPECT_DOUBLE_EQ(body.x, c.to_x);
        EXPECT_DOUBLE_EQ(body.y, c.to_y);
        // Just the speed across the corrected edge has to be zero: the first two rows move x and
        // check _hspeed, the third moves y and checks _vspeed.
        EXPECT_DOUBLE_EQ(c.x != c.to_x ? body._hspeed : body._vspeed, 0);
    }
    test::Level l;
    auto& hero = l.hero(400, 715);
    sc_moving_room_outside(hero, kind_ground, infinite);
    EXPECT_DOUBLE_EQ(hero._health, 0);
    EXPECT_EQ(hero.killer, kind_of<obj_trap>());
    auto& key = l.g->create<Entity>(400, 715);
    // The id is copied before the call, because the reference to the key must not be used once the
    // body has been removed.
    const Id id = key.id();
    sc_moving_room_outside(key, kind_ground, none);
    EXPECT_FALSE(l.g->exists(id)) << "removed";
}

TEST(RoomBounds, AFlyerOnlyStopsByItsEngineSpeed)
{
    test::Level l;
    auto& fly = l.g->create<Entity>(400, 715);
    // A radius of 48 shows that the bound follows the body's size: the flyer stops at 720 - 48 =
    // 672 and, unlike a ground body, keeps its health there.
    fly.body_radius = 48;
    fly.vspeed = 3;
    sc_param_health(fly, 10);
    sc_moving_room_outside(fly, kind_fly, infinite);
    EXPECT_DOUBLE_EQ(fly.y, 720 - 48);
    EXPECT_DOUBLE_EQ(fly.vspeed, 0);
    EXPECT_DOUBLE_EQ(fly._health, 10);
    fly.x = -5;
    fly.hspeed = -2;
    sc_moving_room_outside(fly, kind_fly, infinite);
    EXPECT_DOUBLE_EQ(fly.x, 48);
    EXPECT_DOUBLE_EQ(fly.hspeed, 0);
}

TEST(Ray, InAnEmptyRoomItEndsAtTheRoomsEdge)
{
    struct Case {
        double x, y, direction, to_x, to_y;
    };
    // Directions turn counterclockwise with y growing downward, so 270 points down. The ray at 45
    // from (0, 720) climbs 720 px while moving 720 px right, and leaves through the top at (720,
    // 0).
    for (auto c : {Case{100, 100, 0, 1280, 100}, Case{100, 100, 270, 100, 720},
                   Case{0, 720, 45, 720, 0}, Case{640, 360, 180, 0, 360}}) {
        test::Level l;
        auto& caster = l.g->create<Entity>(c.x, c.y);
        auto [x, y] = sc_math_ray(caster, kind_of<obj_wall>(), c.direction);
        EXPECT_NEAR(x, c.to_x, 1e-6) << c.direction;
        EXPECT_NEAR(y, c.to_y, 1e-6) << c.direction;
    }
}

TEST(Ray, EndsJustInsideTheFirstWallItMeets)
{
    test::Level l;
    l.wall(500, 0, 48, 720);
    auto& caster = l.g->create<Entity>(100, 300);
    auto [x, y] = sc_math_ray(caster, kind_of<obj_wall>(), 0);
    // The end may lie up to 12 px past the wall's face at 500. A caster already inside a wall gets
    // an end within 12 px of itself.
    EXPECT_GE(x, 500);
    EXPECT_LE(x, 512);
    EXPECT_DOUBLE_EQ(y, 300);
    auto& inside = l.g->create<Entity>(520, 300);
    auto [ix, iy] = sc_math_ray(inside, kind_of<obj_wall>(), 90);
    EXPECT_LE(std::hypot(ix - 520, iy - 300), 12);
}

TEST(Ray, ACasterOutsideTheRoomAlongAnEdgeGetsAFiniteAnswer)
{
    test::Level l;
    auto& caster = l.g->create<Entity>(-50, 300);
    // Straight up at x = -50 the ray runs parallel to the side edges and never meets them, so the
    // top edge alone can end it, with x unchanged.
    auto [x, y] = sc_math_ray(caster, kind_of<obj_wall>(), 90);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    EXPECT_DOUBLE_EQ(x, -50);
    EXPECT_NEAR(y, 0, 1e-6);
}

} // namespace
} // namespace qx3
