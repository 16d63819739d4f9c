// The game's particles: the systems freezing with the pause and going with the room, the
// aura and trail rates, the hero's blood and jetpack flame, and the tints particles take.

#include "core/particle_table.h"
#include "presentation/particle_debris.h"
#include "presentation/particles.h"
#include "tests/core/boot_fixture.h"
#include "tests/world/level.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using Log = std::vector<std::string>;

struct ParticleLevel : test::Level {
    // The particle table is filled here, before a test body runs, because the tests read their
    // system and type ids from it.
    ParticleLevel() { sc_particle_config(*g); }
    int count(ParticleSystemId s) const { return g->particles.count(s); }
    const std::vector<Particle>& in(ParticleSystemId s) const { return g->particles.particles(s); }
    const ParticleTable& prt() const { return g->prt; }
};

// The size check comes first because the loop indexes both lists by the same n. An ASSERT in a
// helper returns from the helper alone, so the calling test goes on after it fails. The before
// list must be a copy taken earlier: in() returns a reference to the live list, which would be
// compared with itself.
void expect_held(const std::vector<Particle>& before, const std::vector<Particle>& after)
{
    ASSERT_EQ(after.size(), before.size()) << "none born and none gone while paused";
    for (size_t n = 0; n < after.size(); ++n) {
        EXPECT_EQ(after[n].x, before[n].x);
        EXPECT_EQ(after[n].y, before[n].y);
        EXPECT_EQ(after[n].size, before[n].size);
        EXPECT_EQ(after[n].age, before[n].age) << "so its alpha is held as well";
    }
}

TEST(ParticleSystems, TheFiveSitJustBehindTheBulletsTheCreaturesAndThePickups)
{
    ParticleLevel l;
    const ParticleTable& t = l.prt();
    EXPECT_EQ(t.prt_sys_list,
              (std::vector<ParticleSystemId>{t.prt_sys_bullet, t.prt_sys_meat, t.prt_sys_jetpack,
                                             t.prt_sys_aura, t.prt_sys_aura_item}));
    std::vector<double> depths;
    // Depths are read in list order, so bullets are held to 31, meat, jetpack and aura to 41, and
    // item auras to 46.
    for (ParticleSystemId s : t.prt_sys_list)
        depths.push_back(l.g->particles.depth(s));
    EXPECT_EQ(depths, (std::vector<double>{31, 41, 41, 41, 46}));
}

TEST(ParticleSystems, ABloodBurstStandsStillThroughThePauseAndThenFallsOn)
{
    ParticleLevel l;
    l.g->particles.emit(l.prt().prt_sys_meat, l.prt().prt_blood_jump, 400, 300, 8, 255);
    l.steps(5);
    sc_pause(*l.g, true);
    const std::vector<Particle> before = l.in(l.prt().prt_sys_meat);
    l.steps(30);
    expect_held(before, l.in(l.prt().prt_sys_meat));
    sc_pause(*l.g, false);
    l.steps(1);
    const std::vector<Particle>& after = l.in(l.prt().prt_sys_meat);
    // Pairing by index needs every particle to be alive still and in the same order, one running
    // step after the pause.
    ASSERT_EQ(after.size(), before.size());
    for (size_t n = 0; n < after.size(); ++n) {
        // Speed changes before position: a drop rising at -3 goes to -2.8 and then moves by -2.8,
        // not by -3. Testing y against the new vspeed fixes that order.
        EXPECT_DOUBLE_EQ(after[n].vspeed, before[n].vspeed + 0.2) << "gravity pulls again";
        EXPECT_DOUBLE_EQ(after[n].y, before[n].y + after[n].vspeed);
    }
}

TEST(ParticleSystems, TheTrailsOfBlastParticlesFreezeToo)
{
    ParticleLevel l;
    const ParticleSystemId s = l.prt().prt_sys_bullet;
    l.g->particles.emit(s, l.prt().prt_explosion_way_main, 640, 360, 6);
    l.steps(20);
    // Six are emitted, so a count above six can only come from particles born of other particles.
    EXPECT_GT(l.count(s), 6) << "the fireballs leave trails";
    sc_pause(*l.g, true);
    const std::vector<Particle> before = l.in(s);
    l.steps(30);
    expect_held(before, l.in(s));
    sc_pause(*l.g, false);
    l.steps(30);
    EXPECT_GT(l.count(s), static_cast<int>(before.size()));
}

TEST(ParticleSystems, ARoomChangeLeavesNoneAndTheGameEndTakesTheSystems)
{
    test::BootTest t;
    t.boot();
    t.add_room("room_next");
    Game& g = *t.g;
    // With an empty list the loops below would check nothing and still pass, so the size is
    // asserted first.
    ASSERT_EQ(g.prt.prt_sys_list.size(), 5u);
    for (ParticleSystemId s : g.prt.prt_sys_list)
        g.particles.emit(s, g.prt.prt_blood, 100, 100, 3);
    g.room_goto("room_next");
    // Counts are read after one step, so the change of room may take effect during the step and
    // not inside room_goto itself.
    test::steps(g, 1);
    for (ParticleSystemId s : g.prt.prt_sys_list)
        EXPECT_EQ(g.particles.count(s), 0) << "system " << s;
    g.end_game();
    EXPECT_TRUE(g.particles.systems().empty());
    EXPECT_TRUE(g.prt.prt_sys_list.empty());
}

// A body that draws a trail each step, as a shot does.
class trail_body : public Entity {
public:
    QX3_KIND(trail_body, Entity)
    void on_create() override
    {
        blend = 0x00FF00;
        // The rate of 1.5 and the range of 16 are what the emitter test measures. The blend is set
        // first, and the trail is expected to carry it.
        sc_particle_way_set(*this, game().prt.prt_bfg_way, game().prt.prt_sys_bullet, 1.5, 16);
    }
    void on_step() override { sc_particle_way(*this); }
};

// The particles a system gained in each of `steps` steps.
std::vector<int> births(ParticleLevel& l, ParticleSystemId s, int steps)
{
    // This is the net change in the count, so a particle that dies in a step hides one born in it.
    // It suits short runs, in which the particles outlive the steps measured.
    std::vector<int> out;
    for (int n = 0; n < steps; ++n) {
        const int before = l.count(s);
        l.steps(1);
        out.push_back(l.count(s) - before);
    }
    return out;
}

// The hero table's entry of a hero with an aura and blood, chosen as the hero to play.
void play_glowing_bleeder(Game& g, std::optional<Color> blood)
{
    g.sprites.add({"s_test_hero", 40, 80, 20, 80, 6, {}});
    ActorEntry& e = g.ds_actor.add("glowing");
    e.skin = "s_test_hero";
    // A missing blood colour is stored as 0. Callers run this before l.hero(), so that the entry
    // is already the current one when the hero is made.
    e.blood = blood.value_or(0);
    e.aura = 16776960;
    g.ds_actor.current = "glowing";
}

TEST(ParticleEmitters, AnAuraAtOneEmitsOneAStepAndATrailAtOneAndAHalfOneAndTwoInTurn)
{
    ParticleLevel l;
    play_glowing_bleeder(*l.g, 255);
    l.wall(0, 600, 1280, 48);
    auto& h = l.hero(400, 576);
    EXPECT_EQ(h.aura, Color{16776960});
    EXPECT_EQ(births(l, l.prt().prt_sys_aura, 4), (std::vector<int>{1, 1, 1, 1}));
    for (const Particle& p : l.in(l.prt().prt_sys_aura)) {
        EXPECT_EQ(p.color, Color{16776960});
        EXPECT_EQ(p.type, l.prt().prt_aura[1]);
    }
    auto& shot = l.g->create<trail_body>(200, 200);
    // At 1.5 a step the running totals are 1.5, 3, 4.5 and 6. Their whole parts are 1, 3, 4 and 6,
    // which makes births of 1, 2, 1 and 2.
    EXPECT_EQ(births(l, l.prt().prt_sys_bullet, 4), (std::vector<int>{1, 2, 1, 2}));
    for (const Particle& p : l.in(l.prt().prt_sys_bullet)) {
        EXPECT_EQ(p.color, shot.blend);
        // The bound is the 16 given in on_create plus 2.4 for movement over the four steps, 18.4
        // in all. Only the height is checked.
        EXPECT_LE(std::abs(p.y - shot.y), 16 + 3 * 0.2 * 4) << "within its range of the shot";
    }
}

TEST(ParticleSystems, BloodShrinksToNothingAndStaysSoToTheEndOfItsLife)
{
    ParticleLevel l;
    l.g->particles.emit(l.prt().prt_sys_meat, l.prt().prt_blood, 640, 360, 10, 255);
    l.steps(50);
    // This loop would pass on an empty list too. The count of 10 taken 60 steps later shows that
    // the particles were still there.
    for (const Particle& p : l.in(l.prt().prt_sys_meat))
        EXPECT_EQ(p.size, 0);
    l.steps(60);
    EXPECT_EQ(l.count(l.prt().prt_sys_meat), 10) << "still there, unseen";
    for (const Particle& p : l.in(l.prt().prt_sys_meat))
        EXPECT_EQ(p.size, 0) << "never grows back";
}

TEST(HeroBlood, HeSplashesAsHeLandsUnlessHeHasNoBlood)
{
    // The second pass leaves the hero table alone and plays the fixture's own hero, who is
    // expected to have no blood.
    for (std::optional<Color> blood : {std::optional<Color>{255}, std::optional<Color>{}}) {
        ParticleLevel l;
        if (blood)
            play_glowing_bleeder(*l.g, blood);
        l.wall(0, 600, 1280, 48);
        auto& h = l.hero(400, 400);
        // The cap of 60 steps turns a hero who never lands into a failed assertion, not an endless
        // loop.
        for (int n = 0; n < 60 && !h._bottom; ++n)
            l.steps(1);
        ASSERT_TRUE(h._bottom) << "he landed";
        h._hspeed = h.hspeed_max;
        // The marking is called directly with no game step between, so his speed stays at its top
        // and the drops are not moved or aged. The ground flag is set again each time so that each
        // of the 30 calls finds him on the ground.
        for (int n = 0; n < 30; ++n) {
            h._bottom = true;
            sc_mark_actor(h);
        }
        // Blood comes in two forms: drops are entities of their own, while the splash is particles
        // in the meat system. They are counted apart.
        const auto drops = l.g->all<particle_blood>().size();
        const int splashed = l.count(l.prt().prt_sys_meat);
        if (!blood) {
            EXPECT_EQ(splashed, 0) << "a hero with no blood leaves none";
            EXPECT_EQ(drops, 0u);
            continue;
        }
        EXPECT_GE(splashed, 8) << "a splash as he lands";
        for (const Particle& p : l.in(l.prt().prt_sys_meat))
            EXPECT_EQ(p.color, Color{255});
        // Throwing is random, so the bounds are wide: 6 to 24 drops pass, around the 15 that half
        // of 30 calls would give.
        EXPECT_GT(drops, 5u) << "drops thrown as he runs, half the steps or so";
        EXPECT_LT(drops, 25u);
        for (const particle_blood* d : l.g->all<particle_blood>())
            EXPECT_EQ(d->color, Color{255});
    }
}

TEST(HeroBlood, DropsFlyUpAndBackOffTheGroundAndOffTheWallHeSlidesAlong)
{
    struct Case {
        const char* what;
        bool bottom, wall, left;
        double hspeed, vspeed; // as shares of his top speeds
        double direction, speed, size;
        double dx, dy; // as shares of his width and height
    };
    // Speeds are shares so that the cases hold whatever the hero's top speeds are. The last row
    // shows a floor: at a twentieth of his top speed the drop still has speed and size 0.25.
    const Case cases[] = {
        {"sliding down a left wall", false, true, true, 0, 0.5, 135, 1, 1, -0.5, -0.5},
        {"rising along a left wall", false, true, true, 0, -0.25, 315, 0.25, 0.5, -0.5, 0.5},
        {"sliding down a right wall", false, true, false, 0, 1, 45, 1, 1, 0.5, -0.5},
        {"running right", true, false, false, 1, 0, 135, 1, 1, -0.5, 0.5},
        {"walking left slowly", true, false, false, -0.05, 0, 45, 0.25, 0.25, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        ParticleLevel l;
        play_glowing_bleeder(*l.g, 255);
        auto& h = l.hero(400, 300);
        h._bottom = c.bottom;
        h._wall = c.wall;
        h._left = c.left;
        h._hspeed = c.hspeed * h.hspeed_max;
        h._vspeed = c.vspeed * h.vspeed_max;
        // Both start outside any direction in the table, whose spreads run from 15 to 345, so the
        // first drop replaces them.
        double lowest = 360, highest = -360;
        for (int n = 0; n < 200; ++n) {
            const auto drop = blood_drop_thrown(h, false);
            ASSERT_TRUE(drop) << c.what;
            lowest = std::min(lowest, drop->direction);
            highest = std::max(highest, drop->direction);
            EXPECT_DOUBLE_EQ(drop->speed, c.speed) << c.what;
            EXPECT_DOUBLE_EQ(drop->size, c.size) << c.what;
            EXPECT_DOUBLE_EQ(drop->x, h.x + c.dx * h.width) << c.what;
            EXPECT_DOUBLE_EQ(drop->y, h.y + c.dy * h.height) << c.what;
            EXPECT_EQ(drop->color, Color{255});
        }
        // Running right must give exactly 105 and 165. Equality needs both ends of the spread to
        // turn up within 200 throws, so a spread that merely came close would fail.
        EXPECT_EQ(lowest, c.direction - 30) << c.what;
        EXPECT_EQ(highest, c.direction + 30) << c.what;
        if (c.wall) {
            EXPECT_FALSE(blood_drop_thrown(h, true)) << c.what << ": none after a splash";
        }
    }
    ParticleLevel l;
    auto& standing = l.hero(400, 300);
    standing._bottom = true;
    EXPECT_FALSE(blood_drop_thrown(standing, false)) << "standing still he throws none";
}

TEST(HeroJetpack, ItsFlameIsFourParticlesAStepInTheSwingingHue)
{
    ParticleLevel l;
    auto& h = l.hero(400, 300);
    h.ds_jetpack.active = true;
    // The hue is read before the call, since it swings and the flame is compared with the hue it
    // was drawn in.
    const double hue = h.ds_jetpack.color;
    sc_jetpack_actor_way(h);
    const auto& flame = l.in(l.prt().prt_sys_jetpack);
    ASSERT_EQ(flame.size(), 4u);
    for (const Particle& p : flame) {
        EXPECT_EQ(p.type, l.prt().prt_jetpack_way);
        EXPECT_EQ(p.color, make_color_hsv(hue, 240, 240));
        EXPECT_NEAR(p.y, h.y + h.height, 4);
        EXPECT_DOUBLE_EQ(p.vspeed, 2) << "the flame runs straight down";
    }
}

TEST(ParticleTints, FragmentsTakeTheThemeColourAndOtherTypesWhite)
{
    ParticleLevel l;
    struct Case {
        const char* weather;
        Color tint;
    };
    // Naming Case in the first entry fixes the list's element type, and the other braces convert
    // to it.
    for (auto [weather, tint] : {Case{"desert", 9151392}, {"night", 9330989}, {"moon", 5329233}}) {
        l.g->weather = weather;
        // The weather changes with no new level start, so the tint has to follow the game's
        // weather at the time of the call.
        EXPECT_EQ(sc_particle_color(*l.g, l.prt().prt_explosion_fragment), tint) << weather;
        EXPECT_EQ(sc_particle_color(*l.g, l.prt().prt_blood), c_white) << weather;
    }
    EXPECT_EQ(sc_color_add(*l.g, 12101348, 0), Color{12101348});
    for (int n = 0; n < 50; ++n) {
        // Channels must stop at 255: 255 + 55 is 310, which would wrap to 54 and fail the lower
        // bound. The lowest result allowed is 255 - 55 = 200.
        const Color c = sc_color_add(*l.g, 0xFFFFFF, 55);
        for (int channel : {color_get_red(c), color_get_green(c), color_get_blue(c)}) {
            EXPECT_GE(channel, 200);
            EXPECT_LE(channel, 255);
        }
    }
}

TEST(ParticleSystems, APictureTakenWhilePausedShowsTheBurstWhereItStood)
{
    ParticleLevel l;
    test::add_art(*l.g);
    // The constructor's run came before the art was added, so the particles are set up again with
    // it in place.
    sc_particle_config(*l.g);
    const Picture empty = test::picture(*l.g);
    l.g->particles.emit(l.prt().prt_sys_meat, l.prt().prt_blood_jump, 640, 360, 8, 255);
    l.steps(5);
    sc_pause(*l.g, true);
    const Picture paused = test::picture(*l.g);
    l.steps(29);
    EXPECT_EQ(test::picture(*l.g).pixels, paused.pixels) << "30 steps on, the same picture";
    // Two blank pictures would also match each other, so the paused one must differ from the one
    // taken before the burst.
    EXPECT_NE(paused.pixels, empty.pixels) << "the burst is seen";
}

} // namespace
} // namespace qx3
