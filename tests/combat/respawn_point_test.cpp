// The hero's respawn point: recorded on safe ground at most once every 30 steps, never on a
// jump pad, in a no-respawn zone or just after a teleport, only inside the respawn zones of a
// level that has them; the zones laid over hazards; and the finish of a level without one.

#include "assets/art.h"
#include "combat/respawn_point.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"
#include "tests/world/level.h"
#include "world/obj_jumper.h"
#include "world/obj_laser.h"
#include "world/obj_saw.h"
#include "world/obj_trap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

constexpr double floor_top = 600;

struct Ground : test::Level {
    Ground()
    {
        add_game_sprites(g->sprites);
        wall(0, floor_top, 1280, 48);
        steps(1);
    }
    actor& stand(double x) { return hero(x, floor_top - 24); }
    const RespawnRecord& point() const { return g->ds_respawn; }
    // The steps, counted from now, in which a point was recorded.
    std::vector<int> recordings(actor& h, int n)
    {
        std::vector<int> at;
        for (int k = 1; k <= n; ++k) {
            steps(1);
            // The timer reads 1 at the end of a step that recorded a point. The flag is needed as
            // well, because a timer of 1 reached before the first recording would otherwise be
            // counted as one.
            if (h._respawn_timer == 1 && point().respawn)
                at.push_back(k);
        }
        return at;
    }
};

// A zone's box in room pixels: left, top, width, height.
std::array<double, 4> box_of(const Instance& z)
{
    // A zone's position is its centre and its unscaled side is 48 px, so half a side is 24 times
    // the scale. At x 100 with xscale 1.5 the left edge is 100 - 36 = 64 and the width 72.
    return {z.x - 24 * z.xscale, z.y - 24 * z.yscale, 48 * z.xscale, 48 * z.yscale};
}

TEST(RespawnPoint, IsRecordedOnSafeGroundAtMostOnceEveryThirtySteps)
{
    Ground l;
    actor& h = l.stand(300);
    // The first point needs 30 steps to have passed, so it falls on step 31, and the next ones
    // follow 30 apart. Running 91 steps ends exactly on the third.
    EXPECT_EQ(l.recordings(h, 91), (std::vector<int>{31, 61, 91}));
    EXPECT_EQ(l.point().x, h.x);
    EXPECT_EQ(l.point().y, h.y);
}

TEST(RespawnPoint, NothingIsRecordedOnUnsafeGroundAndTheTestRepeatsUntilItIsSafe)
{
    struct Case {
        const char* what;
        std::function<Instance&(Ground&, actor&)> hazard;
    };
    const Case cases[] = {
        {"a no-respawn zone",
         [](Ground& l, actor& h) -> Instance& {
             return l.g->create<obj_respawn_zone_no>(h.x, h.y);
         }},
        {"a trap",
         [](Ground& l, actor& h) -> Instance& {
             auto& t = l.g->create<obj_trap>(h.x, h.y);
             t.mask = l.g->sprites.find("s_test_c16");
             t.damage = 0;
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ground l;
        actor& h = l.stand(300);
        Instance& hazard = c.hazard(l, h);
        // Sixty steps cover two intervals. A refused test must not restart the timer: after the
        // hazard goes, the very next step records, where a restarted timer would make him wait
        // another 30.
        EXPECT_TRUE(l.recordings(h, 60).empty());
        l.g->destroy(hazard);
        EXPECT_EQ(l.recordings(h, 1), (std::vector<int>{1})) << "due since step 30";
    }
}

TEST(RespawnPoint, NoneIsRecordedOnAJumpPadNorJustAfterATeleport)
{
    Ground l;
    actor& h = l.stand(300);
    l.g->create<obj_jumper>(300, floor_top);
    EXPECT_TRUE(l.recordings(h, 60).empty()) << "a jump pad";

    // A second level, since the jump pad in the first would refuse the point by itself and hide
    // the effect of the cooldown.
    Ground m;
    actor& t = m.stand(300);
    t.portal_timer = 200;
    EXPECT_TRUE(m.recordings(t, 60).empty()) << "the portal's cooldown";
}

TEST(RespawnPoint, WhereRespawnZonesExistOnlyTheirInsideCounts)
{
    Ground l;
    actor& h = l.stand(300);
    auto& zone = l.g->create<obj_respawn_zone_yes>(900, 300);
    EXPECT_TRUE(l.recordings(h, 60).empty()) << "solid ground outside every zone";
    h.x = zone.x;
    h.y = zone.y;
    // Without gravity or vertical speed he hangs at the zone's centre for the step, which shows
    // that a zone does not ask for ground under him. The 60 refused steps have left the recording
    // due, so one step is enough.
    h.gravity_air = 0;
    h.vspeed = 0;
    l.g->moved(h);
    EXPECT_EQ(l.recordings(h, 1), (std::vector<int>{1})) << "in the air, inside a zone";
}

TEST(RespawnPoint, SweepingTrapLasersMakeTheirRayUnsafeAndStillOnesDoNot)
{
    struct Case {
        double turn, speed;
        bool safe;
    };
    for (auto [turn, speed, safe] : {Case{0, 0, true}, {2, 0, false}, {0, 4, false}}) {
        Ground l;
        actor& h = l.stand(300);
        auto& laser = l.g->create<obj_laser>(300, 100);
        laser.kill_id = kind_of<obj_trap>();
        laser.direction_add = turn;
        laser._speed = speed;
        // The ray runs straight down from (300, 100) to the floor and so passes through the hero
        // at (300, 576). The check is called directly with no step run, so the ray stays as
        // written. Slanted to (900, 600) below, it is at about x 871 at his height.
        laser.ray_x = 300;
        laser.ray_y = floor_top;
        EXPECT_EQ(sc_respawn_actor_math_laser(h), safe) << "turn " << turn << " speed " << speed;
        laser.ray_x = 900;
        EXPECT_TRUE(sc_respawn_actor_math_laser(h)) << "the ray has turned away";
    }
}

TEST(RespawnZone, TwoZonesLaidAlikeLeaveOne)
{
    Ground l;
    l.g->create<obj_respawn_zone_no>(500, 300);
    l.g->create<obj_respawn_zone_no>(500, 300);
    auto& wider = l.g->create<obj_respawn_zone_no>(500, 300);
    wider.xscale = 2;
    l.steps(2);
    EXPECT_EQ(l.g->count(kind_of<obj_respawn_zone_no>()), 2);
}

TEST(RespawnZone, TouchingAnOrderedZoneRemovesThoseOfSmallerIndex)
{
    Ground l;
    auto zone = [&](int index, double x) -> obj_respawn_zone_yes& {
        auto& z = l.g->create<obj_respawn_zone_yes>(x, 300);
        z.index = index;
        return z;
    };
    zone(1, 100);
    zone(2, 200);
    auto& three = zone(3, 600);
    zone(3, 700);
    zone(4, 900);
    // A zone without an index. The sorted result lists none before 3, so its value is the smaller
    // one, yet touching zone 3 must leave it: the order applies to indexed zones alone.
    zone(none, 1000);
    actor& h = l.hero(600, 300);
    h.gravity_air = 0;
    l.steps(2);
    EXPECT_TRUE(three.active);
    std::vector<int> left;
    for (auto* z : l.g->all<obj_respawn_zone_yes>())
        left.push_back(z->index);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int>{none, 3, 3, 4}));
}

TEST(RespawnZone, CoversStillLaserEndsAndTheWholePathsOfMovers)
{
    Ground l;
    auto& laser = l.g->create<obj_laser>(100, 100);
    laser.direction_add = 0;
    laser._speed = 0;
    laser.ray_x = 100;
    laser.ray_y = floor_top;
    // Horizontal at 180 degrees, between 200 and 500.
    auto& shuttle = l.wall<obj_wall_dinamic>(400, 300, 96, 48);
    shuttle._speed = 4;
    shuttle._direction = 180;
    shuttle.reverse = {500.0, 200.0};
    // Rising with no bound: from where it started to the top of the room.
    auto& lift = l.wall<obj_wall_dinamic>(800, 400, 96, 48);
    lift._speed = 4;
    lift._direction = 90;
    lift.reverse = {};
    lift.ystart = 400;
    // A saw, placed by its centre, falling to its one bound at 500.
    auto& saw = l.g->create<obj_saw>(1100, 200);
    saw.width = saw.height = 64;
    saw._speed = 2;
    saw._direction = 270;
    saw.reverse = {std::nullopt, 500.0};
    saw.ystart = 200;
    sc_respawn_zone(*l.g);
    std::vector<std::array<double, 4>> zones;
    for (auto* z : l.g->all<obj_respawn_zone_no>())
        zones.push_back(box_of(*z));
    std::sort(zones.begin(), zones.end());
    // The laser gets a 72 px square centred on the ray's end. The shuttle's left edge travels from
    // 200 to 500, so its box is 300 wider than the wall. The lift's box reaches from the room's
    // top to the bottom of its starting place, 400 + 48. The saw's runs from 200 - 32 to 500 + 32,
    // which is 364 tall.
    const std::vector<std::array<double, 4>> expected = {{64, floor_top - 36, 72, 72},
                                                         {200, 300, 96 + 300, 48},
                                                         {800, 0, 96, 48 + 400},
                                                         {1068, 168, 64, 64 + 300}};
    EXPECT_EQ(zones, expected);
}

class FinishlessLevel : public test::LevelTest {};

TEST_F(FinishlessLevel, EndsAtTheFirstSafeLandingOnceTheWinHasHeld)
{
    hero_at(300, 200);
    g->ds_stage.current = 1;
    g->level = 1;
    start(mode_stage);
    sc_start(*g);
    g->kill_max = 6;
    g->kill = 6;
    hero()->gravity_air = 0;
    hero()->vspeed = 0;
    // He hangs in the air with the goal already met. The win timer at 0 shows that the hold is
    // over, so the missing landing is all that keeps the win back.
    steps(150);
    EXPECT_EQ(controller()._win_timer, 0);
    EXPECT_FALSE(g->win) << "never landed";
    hero()->gravity_air = 1;
    for (int n = 0; n < 120 && !hero()->_bottom; ++n)
        steps(1);
    ASSERT_TRUE(hero()->_bottom);
    steps(1);
    EXPECT_TRUE(g->win);
}

} // namespace
} // namespace qx3
