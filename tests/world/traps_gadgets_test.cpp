// Traps and gadgets in tiny rooms: who a trap kills, the saw's round reach, cactus blood by
// sight, the snare's fall, lava, jumpers, portal cooldowns, laser pulses and beams, buttons,
// and the intro's orbs and their mover.

#include "tests/stand_in.h"
#include "tests/world/level.h"
#include "world/checkpoint_reverse.h"
#include "world/obj_button_laser.h"
#include "world/obj_cactus.h"
#include "world/obj_checkpoint_study.h"
#include "world/obj_jumper.h"
#include "world/obj_kapkan.h"
#include "world/obj_laser.h"
#include "world/obj_launcher_ball.h"
#include "world/obj_lava_ball.h"
#include "world/obj_lava_static.h"
#include "world/obj_portal.h"
#include "world/obj_saw.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::Level;

// Killed: gone, or still lying at 0 health.
bool dead(const Level& l, Id id)
{
    // Tests hold an Id rather than a reference, because a killed body may already be destroyed and
    // its reference dangling. A body that is found must be an Entity for the health to be read.
    const Instance* body = l.g->find(id);
    return !body || body->as<Entity>()._health <= 0;
}

Entity& walker(Level& l, double x, double y)
{
    // The kinds are nested from creature through enemy to enemy_ground, so a check against any of
    // these ancestors matches the walker too.
    const Kind k = test::stand_in_kind(
        "enemy_ground", test::stand_in_kind("enemy", test::stand_in_kind("creature")));
    return l.g->create(k, x, y).as<Entity>();
}

Entity& flyer(Level& l, double x, double y)
{
    // This chain differs from the walker's only in its last kind, so a different fate for the two
    // in the same trap comes from that kind.
    const Kind k = test::stand_in_kind(
        "enemy_fly", test::stand_in_kind("enemy", test::stand_in_kind("creature")));
    return l.g->create(k, x, y).as<Entity>();
}

TEST(Traps, AFlyerCrossesACactusUnharmedAndTheHeroDies)
{
    Level l;
    test::add_art(*l.g);
    // The flyer and the hero share one spot, which leaves their kind as the only reason for one to
    // live and the other to die.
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
    // The near hero stands 1 px inside the reach on each axis, about 1.4 px closer than it along
    // the diagonal. The other stands 2 px outside on each axis, about 2.8 px too far, though on
    // either axis alone its offset is still less than the reach.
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
    // This wall covers x 340 to 360 between the hero and the hidden cactus. That cactus and the
    // seeing one are both about 104 px from the hero at (400, 470), so only sight tells them
    // apart; the far one is about 202 px away.
    l.wall(340, 380, 20, 200);
    l.hero(400, 470);
    l.steps(2);
    EXPECT_TRUE(killer.mark);
    EXPECT_TRUE(seeing.mark);
    EXPECT_FALSE(hidden.mark) << "behind a wall";
    EXPECT_FALSE(far.mark) << "too far";
}

TEST(Traps, AFallenSnareNoLongerKillsAndIsGoneAStepLater)
{
    Level l;
    l.wall(0, 500, 1280, 48);
    auto& snare = l.g->create<obj_kapkan>(400, 100);
    const Id id = snare.id();
    const Id hero = l.hero(1000, 476).id();
    snare.active = true;
    // The limit of 30 steps makes a snare that never lands fail the check below instead of looping
    // forever.
    for (int n = 0; n < 30 && !snare.landed; ++n)
        l.steps(1);
    ASSERT_TRUE(snare.landed);
    EXPECT_DOUBLE_EQ(snare.y, snare.move_end);
    // The snare still exists in the step it lands, so its fields can be read here. After the next
    // step only its id may be used.
    EXPECT_NE(l.g->find(id), nullptr);
    l.hero(420, 476);
    l.steps(1);
    EXPECT_EQ(l.g->find(id), nullptr);
    EXPECT_FALSE(dead(l, hero));
}

TEST(Traps, AWalkerDiesInLavaAndAFlyerDoesNot)
{
    Level l;
    test::add_art(*l.g);
    const Id walk = walker(l, 424, 400).id();
    const Id fly = flyer(l, 424, 400).id();
    // Both bodies stand at the same point of the lava, so the walker's death and the flyer's
    // survival come from their kinds.
    l.g->create<obj_lava_static>(400, 380).xscale = 2;
    l.steps(2);
    EXPECT_TRUE(dead(l, walk));
    EXPECT_FALSE(dead(l, fly));
}

TEST(Traps, LavaSplashesAtItsEndWhenTouchedBeyondIt)
{
    Level l;
    test::add_art(*l.g);
    auto& lava = l.g->create<obj_lava_static>(100, 400);
    lava.xscale = 2;
    lava.contact_x = 210;
    lava.contact_y = 410;
    // At a scale of 2 the lava is 96 px long and ends at 100 + 96 = 196, so a contact at 210 is
    // pulled back to 196 while y passes through.
    EXPECT_EQ(lava_burst_point(lava), (std::array<double, 2>{196, 410}));
    lava.angle = 90;
    lava.contact_y = 20;
    // At angle 90 the axes swap roles: x passes through as 210 and y is the one held, here to the
    // lava's own 400.
    EXPECT_EQ(lava_burst_point(lava), (std::array<double, 2>{210, 400}));
}

TEST(Traps, AThrowerWithADelayThrowsFirstAfter180StepsThenEvery120)
{
    auto g = test::fresh_game();
    // The count takes in each ball still alive, so the first has to last from step 180 to step
    // 300. The huge room gives it space to fly.
    RoomData r = test::room("level", 40000, 40000);
    test::put(r, kind_of<obj_launcher_ball>(), 200, 200).values["_delay"] = 60.0;
    g->add_room(r);
    g->enter_room("level");
    int done = 0;
    // The first throw comes at 120 + 60 = 180 and the next at 180 + 120 = 300. Checking one step
    // before each throw pins the exact step.
    for (auto [step, balls] : {std::pair{179, 0}, {180, 1}, {299, 1}, {300, 2}}) {
        test::steps(*g, step - done);
        done = step;
        EXPECT_EQ(g->count(kind_of<obj_lava_ball>()), balls) << "at " << step;
    }
}

TEST(Traps, AStillLavaBallFadesFromIts181stStepAndIsGone100StepsLater)
{
    Level l;
    l.wall(0, 500, 1280, 48);
    // At 476 the ball already rests on the floor at 500, so it counts as still from its first
    // step.
    auto& ball = l.g->create<obj_lava_ball>(400, 476);
    const Id id = ball.id();
    l.steps(180);
    EXPECT_DOUBLE_EQ(ball.alpha, 1);
    l.steps(1);
    EXPECT_NEAR(ball.alpha, 0.99, 1e-9);
    // These steps bring the total to 279, or 99 steps of fading at 0.01 each, with about 0.01
    // left. Step 280 uses that up and removes the ball, so it is looked up by id from here on.
    l.steps(98);
    ASSERT_NE(l.g->find(id), nullptr);
    l.steps(1);
    EXPECT_EQ(l.g->find(id), nullptr);
}

TEST(Traps, ALavaBallKillsTheHero)
{
    Level l;
    const Id hero = l.hero(400, 400).id();
    l.g->create<obj_lava_ball>(400, 400);
    l.steps(1);
    EXPECT_TRUE(dead(l, hero));
}

TEST(Gadgets, AFallOntoAJumperBrakesThenLaunches)
{
    Level l;
    auto& jumper = l.g->create<obj_jumper>(400, 400);
    Entity& body = l.loose(400, 390);
    body._vspeed = 20;
    std::vector<double> speeds;
    // The contact is called directly without stepping the level, so no gravity or movement alters
    // the speed. At 0.88 a call, 20 falls to about 0.63 after 27 calls and the 28th launches, well
    // within the 40 allowed.
    for (int n = 0; n < 40 && body._vspeed > -20; ++n) {
        body._jumper = false;
        sc_collision_jumper(body, jumper);
        speeds.push_back(body._vspeed);
    }
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_DOUBLE_EQ(speeds[0], 20 * 0.88);
    // The entry before the last is the speed just before the launch: the body has to be braked to
    // 0.65 or less before it is thrown up.
    EXPECT_LE(speeds[speeds.size() - 2], 0.65 + 1e-9);
    EXPECT_DOUBLE_EQ(speeds.back(), -body.vspeed_max * 0.8);
}

TEST(Gadgets, APortedBodyIsNotSentBackWithin45Steps)
{
    Level l;
    auto& a = l.g->create<obj_portal>(200, 300);
    auto& b = l.g->create<obj_portal>(800, 300);
    // The portals need steps to find each other; the pair has to be set before a body can be sent
    // through.
    l.steps(2);
    ASSERT_EQ(a.pair_id, b.id());
    Entity& body = l.loose(0, 0);
    sc_collision_portal(body, a);
    EXPECT_DOUBLE_EQ(body.x, 800);
    EXPECT_EQ(body.portal_timer, 45);
    // No step runs between the two calls, so portal_timer still stands at 45 and the second portal
    // leaves the body where it is.
    sc_collision_portal(body, b);
    EXPECT_DOUBLE_EQ(body.x, 800) << "the cooldown holds";
}

struct PulseCase {
    int pulse, delay;
    // Pairs of a step, counted from the start, and whether the laser is on then. Steps must rise,
    // because the loop advances by the difference from the previous one.
    std::vector<std::pair<int, bool>> on_at;
};

TEST(Gadgets, ALaserPulsesOnlyWithAPulseTimer)
{
    // With a pulse of 90 and a delay of 30 the laser is on until step 90 + 30 = 120, then off for
    // 90 steps until 210. With no pulse it is still on at step 400.
    for (const PulseCase& c :
         {PulseCase{90, 30, {{119, true}, {120, false}, {209, false}, {210, true}}},
          PulseCase{0, 30, {{30, true}, {400, true}}}}) {
        Level l;
        auto& laser = l.g->create<obj_laser>(0, 0);
        laser.pulse_timer = c.pulse;
        laser.delay_timer = c.delay;
        // The pulse and delay are set after the laser's creation, so its first timer has to be set
        // by hand to match them.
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
    // The beam points straight down x = 400, through the walker at y 300 and on to the hero at
    // 500. Picking the nearest body would kill the walker instead.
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
    // The first press leaves the laser active because the second button is still up; only when
    // both are pressed does it go to sleep. The later call with false is a release, which changes
    // nothing.
    sc_collision_laser_button(one, true);
    EXPECT_EQ(laser._status, status_active);
    sc_collision_laser_button(two, true);
    EXPECT_EQ(laser._status, status_sleep);
    sc_collision_laser_button(one, false);
    EXPECT_EQ(laser._status, status_sleep) << "an all button never lets go";
}

TEST(Gadgets, ATurretButtonSwitchesOnlyTheTurretsOfItsGroup)
{
    Level l;
    auto& turret = l.g->create(test::stand_in_kind("obj_turel"), 0, 0).as<Entity>();
    turret._status = status_sleep;
    auto& other_group = l.g->create<obj_button_turel>(100, 0);
    // Only this button's index is changed. The other button and the turret keep their defaults,
    // which match, so its press wakes the turret.
    other_group.index = 2;
    sc_collision_laser_button(other_group, true);
    EXPECT_EQ(turret._status, status_sleep);
    auto& own_group = l.g->create<obj_button_turel>(200, 0);
    sc_collision_laser_button(own_group, true);
    EXPECT_EQ(turret._status, status_active);
}

obj_checkpoint_study& orb(Level& l, int index, double x)
{
    auto& o = l.g->create<obj_checkpoint_study>(x, 300);
    o.index = index;
    // Orbs start hidden, so one that is visible later must have been shown by the touch.
    o.visible = false;
    return o;
}

TEST(Gadgets, TouchingOrbOneCarriesTheHeroToOrbTwoAndShowsOrbThree)
{
    Level l;
    std::vector<Id> orbs;
    // Orb n stands at 200 * n, which puts the hero on orb 1 and orb 2 at 400. Only ids are kept,
    // as the first two orbs are gone after the step.
    for (int n = 1; n <= 5; ++n)
        orbs.push_back(orb(l, n, 200.0 * n).id());
    auto& hero = l.hero(200, 300);
    l.steps(1);
    EXPECT_DOUBLE_EQ(hero.x, 400);
    EXPECT_EQ(l.g->find(orbs[0]), nullptr);
    EXPECT_EQ(l.g->find(orbs[1]), nullptr);
    ASSERT_NE(l.g->find(orbs[2]), nullptr);
    EXPECT_TRUE(l.g->find(orbs[2])->visible);
    EXPECT_FALSE(l.g->find(orbs[3])->visible);
}

TEST(Gadgets, TheOrbMoverCarriesAnOrbDownRestsThenCarriesItUp)
{
    auto g = test::fresh_game();
    RoomData r = test::room("level");
    Placement& zone = test::put(r, kind_of<checkpoint_reverse>(), 400, 400);
    // The zone is two 48-px cells tall, so the orb's path is 96 px, from 400 down to 496. The
    // scale is set in the placement, before the room creates the mover.
    zone.yscale = 2;
    zone.scaled = true;
    test::put(r, kind_of<obj_checkpoint_study>(), 424, 400);
    g->add_room(r);
    g->enter_room("level");
    auto& mover = *g->all<checkpoint_reverse>().front();
    Instance& o = *g->first(kind_of<obj_checkpoint_study>());
    test::steps(*g, 6);
    EXPECT_DOUBLE_EQ(o.y, 496);
    // The heading flips as soon as the orb arrives, before the rest, so it already names the next
    // trip.
    EXPECT_EQ(mover.index, heading_up);
    // The orb is still at the bottom after 60 steps, and six more bring it all the way back: 96 px
    // in 6 steps, or 16 px a step on average.
    test::steps(*g, 60);
    EXPECT_DOUBLE_EQ(o.y, 496) << "it rests at the bottom";
    test::steps(*g, 6);
    EXPECT_DOUBLE_EQ(o.y, 400);
    EXPECT_EQ(mover.index, heading_down);
}

} // namespace
} // namespace qx3
