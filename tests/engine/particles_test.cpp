// The engine's particles: ageing and death, sizes that stop at 0, alpha and colour over a
// life, gravity and spin, births from particles, frozen systems, and their place in the
// world's draw order.

#include "engine/color.h"
#include "tests/display/recorder.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Has no behaviour of its own; it is there to be drawn as a plain instance beside the particles.
class particles_drawn : public Instance {
public:
    QX3_KIND(particles_drawn, Instance)
};

// A game in an empty room with one particle system at depth 41. `g` must stay declared before
// `system`, whose initialiser calls into it.
struct Fixture {
    Fixture()
    {
        g->add_room(test::room("room"));
        g->enter_room("room");
        sprite = g->sprites.find("s_test_c16");
    }
    // Takes the type by value and puts the fixture's sprite over whatever it held, so tests spell
    // out only the fields they are about.
    ParticleTypeId type(ParticleType t)
    {
        t.sprite = sprite;
        return g->particles.type_create(t);
    }
    // Gives the first particle, whether or not others follow, and throws when there is none. Call
    // it afresh after a step, as the reference points into the system's own list.
    const Particle& only() const { return g->particles.particles(system).at(0); }

    std::unique_ptr<Game> g = test::fresh_game();
    SpriteId sprite = no_sprite;
    ParticleSystemId system = g->particles.system_create(41);
};

TEST(Particles, AgeMoveFallSpinAndShrinkNoLowerThanNothing)
{
    Fixture f;
    // Equal minimum and maximum take the chance out of life, size, speed and direction, so the
    // positions below can be worked out by hand.
    const ParticleTypeId t = f.type({.life_min = 10,
                                     .life_max = 10,
                                     .size_min = 0.1,
                                     .size_max = 0.1,
                                     .size_add = -0.04,
                                     .speed_min = 2,
                                     .speed_max = 2,
                                     .direction_min = 0,
                                     .direction_max = 0,
                                     .gravity = 0.5,
                                     .angle_add = 7});
    f.g->particles.emit(f.system, t, 100, 100, 1, 0x123456);
    test::steps(*f.g, 3);
    // Three steps at speed 2 to the right.
    EXPECT_DOUBLE_EQ(f.only().x, 106);
    // Gravity is added to the speed before the move, so the three steps fall 0.5, 1 and 1.5.
    EXPECT_DOUBLE_EQ(f.only().y, 100 + 0.5 + 1 + 1.5);
    EXPECT_DOUBLE_EQ(f.only().angle, 21);
    // 0.1 - 3 * 0.04 would be -0.02.
    EXPECT_DOUBLE_EQ(f.only().size, 0) << "a size run below 0 stays at 0";
    // Nine steps in all: a particle of life 10 is still there, even at size 0, and the tenth step
    // removes it.
    test::steps(*f.g, 6);
    EXPECT_EQ(f.g->particles.count(f.system), 1);
    test::steps(*f.g, 1);
    EXPECT_EQ(f.g->particles.count(f.system), 0) << "gone at the end of its life";
}

TEST(Particles, AlphaAndColourFollowTheLifeAndAMissingColourIsTheEmittedOne)
{
    Fixture f;
    // Three alphas sit at the start, middle and end of the life: full until age 50, then falling,
    // so 0.5 at age 75.
    const ParticleTypeId held = f.type({.life_min = 100, .life_max = 100, .alpha = {1, 1, 0}});
    // Two values run straight from start to end: at age 25 alpha is 0.8 - 0.6 * 0.25 = 0.65, and
    // red is a quarter of 0xC8 (200), which is 50.
    const ParticleTypeId greyed =
        f.type({.life_min = 100, .life_max = 100, .alpha = {0.8, 0.2}, .colors = {0, 0xC8C8C8}});
    // The order of emission is the order of drawing, so `held` is sprites[0] and `greyed`
    // sprites[1] below.
    f.g->particles.emit(f.system, held, 10, 10, 1, 0x0000FF);
    f.g->particles.emit(f.system, greyed, 10, 10, 1, 0x0000FF);
    auto& rec = test::record(*f.g);
    // each step ages them before they are drawn, so a draw shows them `age` steps old
    struct Case {
        int age;
        double held_alpha, greyed_alpha;
        int greyed_red;
    };
    int age = 0;
    for (auto [at, held_alpha, greyed_alpha, red] :
         {Case{1, 1, 0.794, 2}, {25, 1, 0.65, 50}, {50, 1, 0.5, 100}, {75, 0.5, 0.35, 150}}) {
        // Stops one step short and clears the recording, so that only the draw at age `at` is
        // looked at. From 1 to 25 that is 23 steps and then one.
        test::steps(*f.g, at - age - 1);
        rec.sprites.clear();
        test::steps(*f.g, 1);
        age = at;
        ASSERT_EQ(rec.sprites.size(), 2u) << "at " << at;
        EXPECT_EQ(rec.sprites[0].tint, Color{0x0000FF}) << "no colour of its own";
        EXPECT_NEAR(rec.sprites[0].alpha, held_alpha, 1e-9) << "at " << at;
        EXPECT_NEAR(rec.sprites[1].alpha, greyed_alpha, 1e-9) << "at " << at;
        EXPECT_NEAR(color_get_red(rec.sprites[1].tint), red, 1) << "at " << at;
    }
}

TEST(Particles, BirthsFromAParticleComeAtItsRateAndAFrozenSystemHoldsStill)
{
    Fixture f;
    // Lives of 1000 steps outlast the test, so the count changes through births alone.
    const ParticleTypeId child = f.type({.life_min = 1000, .life_max = 1000});
    const ParticleTypeId parent = f.type({.life_min = 1000,
                                          .life_max = 1000,
                                          .speed_min = 3,
                                          .speed_max = 3,
                                          .step_type = child,
                                          .step_rate = 1.0 / 3});
    f.g->particles.emit(f.system, parent, 0, 0, 30);
    test::steps(*f.g, 30);
    const int born = f.g->particles.count(f.system) - 30;
    // 30 parents over 30 steps at one in three make 300. With an independent chance each step the
    // spread is about 14, so 60 leaves ample room for luck.
    EXPECT_NEAR(born, 300, 60) << "one in three steps on average";
    f.g->particles.set_updating(f.system, false);
    // This has to be a copy: a reference would follow the system's list and compare it with
    // itself.
    const std::vector<Particle> before = f.g->particles.particles(f.system);
    test::steps(*f.g, 30);
    const std::vector<Particle>& after = f.g->particles.particles(f.system);
    ASSERT_EQ(after.size(), before.size()) << "none born, none dead";
    for (size_t n = 0; n < after.size(); ++n) {
        EXPECT_EQ(after[n].x, before[n].x);
        EXPECT_EQ(after[n].age, before[n].age);
    }
    f.g->particles.set_updating(f.system, true);
    test::steps(*f.g, 1);
    // The first particle is one of the parents, which were emitted before any child, and a parent
    // moves 3 a step.
    EXPECT_DOUBLE_EQ(f.only().x, before[0].x + 3) << "goes on where it stood";
}

TEST(Particles, ASystemIsDrawnAtItsDepthAmongTheInstancesOrOnDemandOnly)
{
    Fixture f;
    auto& front = f.g->create<particles_drawn>(0, 0, 40);
    // Greater depths are drawn first, so `back` at 50 comes before the system at 41, and `front`
    // at 40 comes last.
    auto& back = f.g->create<particles_drawn>(0, 0, 50);
    front.sprite = back.sprite = f.g->sprites.find("s_test_32");
    f.g->particles.emit(f.system, f.type({.life_min = 100, .life_max = 100}), 5, 5, 1, 0xABCDEF);
    auto& rec = test::record(*f.g);
    test::steps(*f.g, 1);
    ASSERT_EQ(rec.sprites.size(), 3u);
    EXPECT_EQ(rec.sprites[0].sprite, back.sprite);
    EXPECT_EQ(rec.sprites[1].tint, Color{0xABCDEF}) << "depth 41: over 50, under 40";
    EXPECT_EQ(rec.sprites[2].sprite, front.sprite);
    // The system still exists and is still stepped; it only drops out of the world's own drawing,
    // leaving the two instances.
    f.g->particles.set_drawn_in_world(f.system, false);
    rec.sprites.clear();
    test::steps(*f.g, 1);
    EXPECT_EQ(rec.sprites.size(), 2u);
    rec.sprites.clear();
    // The offset is added for this draw: a particle at x 5 shows at 105.
    f.g->particles.draw(f.system, f.g->draw, 100, -5);
    ASSERT_EQ(rec.sprites.size(), 1u);
    EXPECT_DOUBLE_EQ(rec.sprites[0].x, 105) << "drawn now, moved as asked";
}

TEST(Particles, ADestroyedSystemTakesItsParticlesAndTakesNoMore)
{
    Fixture f;
    const ParticleTypeId t = f.type({.life_min = 100, .life_max = 100});
    f.g->particles.emit(f.system, t, 0, 0, 5);
    f.g->particles.system_destroy(f.system);
    EXPECT_FALSE(f.g->particles.system_exists(f.system));
    // The id is now stale, and emitting to it must do nothing rather than bring the system back.
    f.g->particles.emit(f.system, t, 0, 0, 5);
    // The other half of the rule: a living system, but no type to make particles from.
    f.g->particles.emit(f.g->particles.system_create(0), no_particle_type, 0, 0, 5);
    EXPECT_EQ(f.g->particles.count(f.system), 0);
    // Nothing is asserted after this step; it runs the world once more with the system gone.
    test::steps(*f.g, 1);
}

} // namespace
} // namespace qx3
