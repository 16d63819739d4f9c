// Traps and gadgets in tiny rooms: who a trap kills, the saw's round reach, cactus blood by
// sight, jumpers, portal cooldowns, laser pulses and beams, and "all" buttons.

#include "tests/stand_in.h"
#include "tests/world/level.h"
#include "world/obj_button_laser.h"
#include "world/obj_cactus.h"
#include "world/obj_jumper.h"
#include "world/obj_laser.h"
#include "world/obj_portal.h"
#include "world/obj_saw.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::Level;

// Killed: gone, or still lying at 0 health.
bool dead(const Level& l, Id id)
{
    const Instance* body = l.g->find(id);
    return !body || body->as<Entity>()._health <= 0;
}

Entity& walker(Level& l, double x, double y)
{
    const Kind k = test::stand_in_kind(
        "enemy_ground", test::stand_in_kind("enemy", test::stand_in_kind("creature")));
    return l.g->create(k, x, y).as<Entity>();
}

Entity& flyer(Level& l, double x, double y)
{
    const Kind k = test::stand_in_kind(
        "enemy_fly", test::stand_in_kind("enemy", test::stand_in_kind("creature")));
    return l.g->create(k, x, y).as<Entity>();
}

TEST(Traps, AFlyerCrossesACactusUnharmedAndTheHeroDies)
{
    Level l;
    test::add_art(*l.g);
    const Id fly = flyer(l, 400, 380).id();
    const Id hero = l.hero(400, 380).id();
    l.g->create<obj_cactus>(400, 400).angle = 0;
    l.steps(2);
    EXPECT_FALSE(dead(l, fly));
    EXPECT_TRUE(dead(l, hero));
}

TEST(Traps, ASawSparesABodyBeyondItsRoundReach)
{
    Level l;
    auto& saw = l.g->create<obj_saw>(400, 400);
    const double reach = saw.body_radius + 22 - 4;
    const Id near = l.hero(400 + reach / std::sqrt(2) - 1, 400 + reach / std::sqrt(2) - 1).id();
    const Id corner = l.hero(400 - reach / std::sqrt(2) - 2, 400 - reach / std::sqrt(2) - 2).id();
    l.steps(1);
    EXPECT_TRUE(dead(l, near));
    EXPECT_FALSE(dead(l, corner)) << "the box corner touches, the disc does not";
}

TEST(Traps, ADeathStainsTheCactiThatSeeItWithin144Pixels)
{
    Level l;
    test::add_art(*l.g);
    auto& killer = l.g->create<obj_cactus>(400, 500);
    auto& seeing = l.g->create<obj_cactus>(500, 500);
    auto& hidden = l.g->create<obj_cactus>(300, 500);
    auto& far = l.g->create<obj_cactus>(600, 500);
    for (obj_cactus* c : {&killer, &seeing, &hidden, &far})
        c->angle = 0;
    l.wall(340, 380, 20, 200);
    l.hero(400, 470);
    l.steps(2);
    EXPECT_TRUE(killer.mark);
    EXPECT_TRUE(seeing.mark);
    EXPECT_FALSE(hidden.mark) << "behind a wall";
    EXPECT_FALSE(far.mark) << "too far";
}

TEST(Gadgets, AFallOntoAJumperBrakesThenLaunches)
{
    Level l;
    auto& jumper = l.g->create<obj_jumper>(400, 400);
    Entity& body = l.loose(400, 390);
    body._vspeed = 20;
    std::vector<double> speeds;
    for (int n = 0; n < 40 && body._vspeed > -20; ++n) {
        body._jumper = false;
        sc_collision_jumper(body, jumper);
        speeds.push_back(body._vspeed);
    }
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_DOUBLE_EQ(speeds[0], 20 * 0.88);
    EXPECT_LE(speeds[speeds.size() - 2], 0.65 + 1e-9);
    EXPECT_DOUBLE_EQ(speeds.back(), -body.vspeed_max * 0.8);
}

TEST(Gadgets, APortedBodyIsNotSentBackWithin45Steps)
{
    Level l;
    auto& a = l.g->create<obj_portal>(200, 300);
    auto& b = l.g->create<obj_portal>(800, 300);
    l.steps(2);
    ASSERT_EQ(a.pair_id, b.id());
    Entity& body = l.loose(0, 0);
    sc_collision_portal(body, a);
    EXPECT_DOUBLE_EQ(body.x, 800);
    EXPECT_EQ(body.portal_timer, 45);
    sc_collision_portal(body, b);
    EXPECT_DOUBLE_EQ(body.x, 800) << "the cooldown holds";
}

struct PulseCase {
    int pulse, delay;
    std::vector<std::pair<int, bool>> on_at;
};

TEST(Gadgets, ALaserPulsesOnlyWithAPulseTimer)
{
    for (const PulseCase& c :
         {PulseCase{90, 30, {{119, true}, {120, false}, {209, false}, {210, true}}},
          PulseCase{0, 30, {{30, true}, {400, true}}}}) {
        Level l;
        auto& laser = l.g->create<obj_laser>(0, 0);
        laser.pulse_timer = c.pulse;
        laser.delay_timer = c.delay;
        laser.timer[0] = c.pulse > 0 ? c.pulse + c.delay : -1;
        int done = 0;
        for (auto [step, on] : c.on_at) {
            l.steps(step - done);
            done = step;
            EXPECT_EQ(laser._status == status_active, on) << c.pulse << " at " << step;
        }
    }
}

TEST(Gadgets, ABeamTakesTheHeroBeforeANearerWalker)
{
    Level l;
    const Id walk = walker(l, 400, 300).id();
    l.wall(0, 600, 1280, 48);
    auto& laser = l.g->create<obj_laser>(400, 100);
    laser.beam = 270;
    const Id hero = l.hero(400, 500).id();
    l.steps(1);
    EXPECT_TRUE(dead(l, hero));
    EXPECT_FALSE(dead(l, walk));
}

TEST(Gadgets, OneOfTwoAllButtonsDoesNothingAndBothSwitchForGood)
{
    Level l;
    auto& laser = l.g->create<obj_laser>(0, 0);
    auto& one = l.g->create<obj_button_laser>(100, 0);
    auto& two = l.g->create<obj_button_laser>(200, 0);
    one.type = two.type = button_all;
    sc_collision_laser_button(one, true);
    EXPECT_EQ(laser._status, status_active);
    sc_collision_laser_button(two, true);
    EXPECT_EQ(laser._status, status_sleep);
    sc_collision_laser_button(one, false);
    EXPECT_EQ(laser._status, status_sleep) << "an all button never lets go";
}

} // namespace
} // namespace qx3
