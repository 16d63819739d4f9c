// Moving walls between their markers: the wait at each bound, parking at a lone bound, the
// door trigger's hold, boxes in the way, and the hero riding and leaping off them.

#include "tests/harness.h"
#include "world/actor.h"
#include "world/obj_reverse.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_dinamic.h"
#include "world/obj_wall_zone.h"
#include "world/trigger_door_close.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx3 {
namespace {

// A room placed from a list, so the movers' values are in place before their creation and
// every room start runs.
struct MoverRoom {
    MoverRoom() { data = test::room("movers", 1280, 1400); }

    Placement& put(Kind kind, double x, double y, ValueMap values = {})
    {
        Placement& p = test::put(data, kind, x, y);
        p.values = std::move(values);
        return p;
    }
    // A 144 x 48 moving wall with its top-left corner at (x, y).
    void mover(double x, double y, ValueMap values)
    {
        Placement& p = put(kind_of<obj_wall_dinamic>(), x, y, std::move(values));
        p.xscale = 3;
        p.scaled = true;
    }
    // A 48-px marker whose top-left corner is at (x, y).
    void marker(double x, double y, double index)
    {
        put(kind_of<obj_reverse_wall>(), x + 24, y + 24, {{"reverse_index", index}});
    }
    void enter()
    {
        g->add_room(data);
        ASSERT_TRUE(g->enter_room("movers"));
        g->collision_dinamic_wall = true;
    }
    obj_wall_dinamic& wall() const { return *g->all<obj_wall_dinamic>().front(); }

    RoomData data;
    std::unique_ptr<Game> g = test::fresh_game();
};

ValueMap lift(double reverse_time)
{
    return {{"_speed", 8.0},
            {"_direction", 270.0},
            {"reverse_time", reverse_time},
            {"reverse_index", 1.0}};
}

// The lengths of the runs of steps the wall stood still at `y`, in order.
std::vector<int> waits_at(MoverRoom& r, double y, int steps)
{
    std::vector<int> runs;
    int run = 0;
    for (int n = 0; n < steps; ++n) {
        const double before = r.wall().y;
        r.g->step();
        if (r.wall().y == y && before == y) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(Mover, ALiftWaitsItsReverseTimeAtEachBound)
{
    for (int wait : {1, 30}) {
        MoverRoom r;
        r.mover(400, 500, lift(wait));
        r.marker(400, 452, 1);
        r.marker(448, 800, 1);
        r.marker(800, 900, 2); // another pair's marker does not bound it
        r.enter();
        EXPECT_DOUBLE_EQ(r.wall()._vspeed, 8);
        const std::vector<int> bottom = waits_at(r, 752, 200);
        ASSERT_GE(bottom.size(), 2u) << "wait " << wait;
        EXPECT_EQ(bottom[0], wait);
        EXPECT_EQ(bottom[1], wait);
    }
    MoverRoom r;
    r.mover(400, 500, lift(30));
    r.marker(400, 452, 1);
    r.marker(448, 800, 1);
    r.enter();
    const std::vector<int> top = waits_at(r, 500, 300);
    ASSERT_GE(top.size(), 1u);
    EXPECT_EQ(top[0], 30) << "it sets off at once from where it starts";
}

TEST(Mover, AMoverWithOneBoundParksThereForGood)
{
    MoverRoom r;
    r.mover(400, 500, lift(30));
    r.marker(400, 800, 1);
    r.enter();
    test::steps(*r.g, 300);
    EXPECT_DOUBLE_EQ(r.wall().y, 752);
    EXPECT_DOUBLE_EQ(r.wall()._vspeed, 0);
    EXPECT_LE(r.wall().alarm_reverse, 0);
    auto* zone = static_cast<obj_wall_zone*>(r.g->find(r.wall().zone));
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->_active) << "a wall at rest wakes nothing";
}

TEST(Mover, ADoorTriggerHoldsItsWallsUntilTheHeroTouchesIt)
{
    MoverRoom r;
    r.mover(400, 500, {{"_speed", 12.0}, {"_direction", 90.0}, {"_index", 1.0}});
    r.put(kind_of<obj_wall_static>(), 0, 1000).xscale = 30;
    r.data.placements.back().scaled = true;
    r.put(kind_of<trigger_door_close>(), 824, 976);
    r.put(kind_of<actor>(), 200, 976);
    r.enter();
    test::steps(*r.g, 10);
    EXPECT_DOUBLE_EQ(r.wall().y, 500);
    EXPECT_FALSE(r.wall()._active);
    auto* hero = r.g->first<actor>();
    hero->x = 824;
    test::steps(*r.g, 2);
    EXPECT_TRUE(r.wall()._active);
    EXPECT_LT(r.wall().y, 500);
    EXPECT_EQ(r.g->count(kind_of<trigger_door_close>()), 0);
}

TEST(Mover, ASidewaysMoverStopsUnderABoxAndGoesOnWhenItLeaves)
{
    MoverRoom r;
    r.mover(400, 500, {{"_speed", 4.0}, {"_direction", 0.0}, {"reverse_time", 30.0}});
    r.enter();
    test::steps(*r.g, 2);
    auto& box = r.g->create<obj_wall_box>(500, 500 - 24 - 0.5);
    test::steps(*r.g, 3);
    const double x = r.wall().x;
    test::steps(*r.g, 5);
    EXPECT_DOUBLE_EQ(r.wall().x, x);
    EXPECT_EQ(r.wall().alarm_reverse, none);
    r.g->destroy(box);
    test::steps(*r.g, 2);
    EXPECT_GT(r.wall().x, x);
    EXPECT_DOUBLE_EQ(r.wall()._hspeed, 4);
}

TEST(Mover, ALiftTurnsBackFromABoxInItsWay)
{
    MoverRoom r;
    r.mover(400, 500, lift(30));
    r.put(kind_of<obj_wall_static>(), 400, 700).xscale = 3;
    r.data.placements.back().scaled = true;
    r.put(kind_of<obj_wall_box>(), 472, 676);
    r.enter();
    test::steps(*r.g, 30);
    EXPECT_LT(r.wall()._vspeed, 0) << "it met the box and went back up";
    EXPECT_LE(r.wall().y + 48, 652);
}

TEST(Mover, TheHeroRidesASidewaysPlatformAndLeapsOffARisingOneWithItsSpeed)
{
    // Made after the room starts, so no touch controls drive him.
    MoverRoom r;
    r.mover(300, 600, {{"_speed", 3.0}, {"_direction", 0.0}});
    r.enter();
    auto* hero = &r.g->create<actor>(372, 576);
    test::steps(*r.g, 3);
    const double x = hero->x;
    test::steps(*r.g, 10);
    EXPECT_DOUBLE_EQ(hero->x, x + 30);
    EXPECT_DOUBLE_EQ(hero->_hspeed, 0);
    EXPECT_TRUE(hero->_bottom);

    MoverRoom up;
    up.mover(300, 1000, {{"_speed", 2.0}, {"_direction", 90.0}});
    up.enter();
    auto* rider = &up.g->create<actor>(372, 976);
    test::steps(*up.g, 12);
    ASSERT_TRUE(rider->_bottom);
    EXPECT_DOUBLE_EQ(rider->y, up.wall().y - 24);
    rider->_control_jump = true;
    test::steps(*up.g, 3);
    EXPECT_TRUE(rider->_jump);
    EXPECT_DOUBLE_EQ(rider->vspeed, -5.9 - 2) << "his jump and the platform's rise";
}

} // namespace
} // namespace qx3
