// Blasts' pictures: the ring and the flash sized from the blast's radius, how long each
// lives, and both holding still through a pause.

#include "presentation/effects.h"
#include "presentation/particle_explosion.h"
#include "presentation/particle_wave.h"
#include "tests/world/level.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

struct Blast : test::Level {
    Blast()
    {
        test::add_art(*g);
        source = &g->create<Entity>(640, 360);
    }
    // Taking the front of an empty list is undefined, so this and the flash's accessor may be
    // called only while such a particle lives. With several it would give just the first, so each
    // test sets off one blast.
    particle_wave& wave() const { return *g->all<particle_wave>().front(); }
    particle_explosion& flash() const { return *g->all<particle_explosion>().front(); }
    Entity* source = nullptr;
};

TEST(BlastEffects, RingAndFlashOfARadiusOf100StayWithinTheirBounds)
{
    double ring_min = 1e9, ring_max = 0, flash_min = 1e9, flash_max = 0;
    // The sizes are drawn at random, so sixty seeds are needed to come near both ends of the
    // range. Each gets its own level, so the accessors cannot pick up an earlier blast's
    // particles.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Blast b;
        b.g->random.reseed(seed);
        sc_particle_explosion(*b.source, 640, 360, 100, 10223615, true);
        const particle_wave& w = b.wave();
        const particle_explosion& f = b.flash();
        EXPECT_EQ(w.tint, 10223615u);
        EXPECT_EQ(f.tint, 10223615u);
        const double half_width = w.sprite_info().width / 2.0;
        const double ring = w.xscale * half_width;
        const double diameter = 2 * w.scale_end * half_width; // twice the grown radius
        ring_min = std::min(ring_min, ring);
        ring_max = std::max(ring_max, ring);
        flash_min = std::min(flash_min, diameter);
        flash_max = std::max(flash_max, diameter);
        // The flash is measured against the ring's full-grown diameter and may be from 0.8 to 1.2
        // times as wide.
        const double factor = f.xscale * f.sprite_info().width / diameter;
        EXPECT_GE(factor, 0.8 - 1e-9);
        EXPECT_LE(factor, 1.2 + 1e-9);
    }
    EXPECT_GE(ring_min, 74);
    EXPECT_LE(ring_max, 122);
    EXPECT_LT(ring_min, 80) << "the draws reach their low end";
    EXPECT_GT(ring_max, 116) << "the draws reach their high end";
    // 296 and 488 are four times 74 and 122: the ring grows to twice its first radius, and a
    // diameter doubles that again.
    EXPECT_GE(flash_min, 296);
    EXPECT_LE(flash_max, 488);
}

TEST(BlastEffects, AWaveLives45StepsAndAFlash20AndAPauseHoldsBoth)
{
    Blast b;
    sc_particle_explosion(*b.source, 640, 360, 100, c_white, false);
    b.steps(10);
    const double wave_scale = b.wave().xscale, flash_scale = b.flash().xscale;
    const double flash_alpha = b.flash().alpha;
    sc_pause(*b.g, true);
    // 30 paused steps are more than the flash's whole life of 20, so it would be gone if the pause
    // did not hold it.
    b.steps(30);
    EXPECT_EQ(b.wave().xscale, wave_scale);
    EXPECT_EQ(b.wave().alpha, 1);
    EXPECT_EQ(b.flash().xscale, flash_scale);
    EXPECT_EQ(b.flash().alpha, flash_alpha);
    sc_pause(*b.g, false);
    // 10 steps passed before the pause, so these 9 make 19 and the next is the twentieth. Likewise
    // the 24 further on make 44, one short of the wave's end.
    b.steps(9);
    EXPECT_EQ(b.g->all<particle_explosion>().size(), 1u);
    b.steps(1);
    EXPECT_TRUE(b.g->all<particle_explosion>().empty()) << "gone 20 unpaused steps on";
    b.steps(24);
    EXPECT_EQ(b.g->all<particle_wave>().size(), 1u);
    b.steps(1);
    EXPECT_TRUE(b.g->all<particle_wave>().empty()) << "gone 45 unpaused steps on";
}

} // namespace
} // namespace qx3
