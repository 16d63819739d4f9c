#include "assets/particle_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

#include <tuple>

namespace qx3 {
namespace {

constexpr Color white = 0xFFFFFF;

// A round particle with a soft rim, so a small one does not show its pixels.
void disc(Canvas& c, int)
{
    c.circle(32, 32, 31.5, white, 0.45);
    c.circle(32, 32, 29, white);
}

// A soft glow with a glint of four arms, each frame's arms of other lengths.
void aura_glint(Canvas& c, int f)
{
    c.circle(16, 16, 12, white, 0.3);
    c.circle(16, 16, 7, white, 0.6);
    std::vector<Point> star;
    for (int n = 0; n < 8; ++n) {
        const double arm = n % 2 ? 3.0 : 9.0 + ((n / 2 + f) % 3) * 2.5;
        star.push_back({16 + arm * dcos(n * 45.0), 16 - arm * dsin(n * 45.0)});
    }
    c.polygon(star, white, 0.9);
}

void fireball(Canvas& c, int)
{
    c.circle(16, 16, 15, lava, 0.75);
    c.circle(15, 15, 11, 0x40D0FF);
    c.circle(14, 14, 6, 0xC0F8FF);
}

// A splinter of rock, each frame another shape.
void fragment(Canvas& c, int f)
{
    static const std::vector<Point> shapes[] = {
        {{3, 5}, {12, 3}, {13, 10}, {6, 13}},
        {{2, 9}, {8, 2}, {14, 7}, {10, 14}},
        {{4, 3}, {13, 6}, {9, 13}, {3, 11}},
        {{2, 4}, {14, 8}, {5, 13}},
    };
    c.outlined_polygon(shapes[f % 4], 0xE8E8E8, 1.5);
}

// A thin ring, soft on both sides, that a shock wave scales to its radius.
void wave_ring(Canvas& c, int)
{
    constexpr int segments = 72;
    for (int n = 0; n < segments; ++n) {
        const double a = n * 360.0 / segments, b = (n + 1) * 360.0 / segments;
        for (auto [r, width, alpha] : {std::tuple{58.0, 9.0, 0.25}, {58.0, 4.0, 0.9}})
            c.line(64 + r * dcos(a), 64 - r * dsin(a), 64 + r * dcos(b), 64 - r * dsin(b), width,
                   white, alpha);
    }
}

// The flash of a blast: a glowing core with flames of uneven length, each frame its own.
void blast_flash(Canvas& c, int f)
{
    constexpr int rays = 10;
    std::vector<Point> flame;
    for (int n = 0; n < 2 * rays; ++n) {
        const double a = n * 180.0 / rays + f * 11;
        const double r = n % 2 ? 20.0 : 27.0 + ((n * 7 + f * 3) % 5);
        flame.push_back({32 + r * dcos(a), 32 - r * dsin(a)});
    }
    c.polygon(flame, white, 0.55);
    c.circle(32, 32, 22, white, 0.7);
    c.circle(32, 32, 14, white);
}

} // namespace

void add_particle_art(std::vector<Art>& art)
{
    add(art, "s_particle_disc", 64, 64, 32, 32, 1, disc);
    add(art, "s_particle_aura", 32, 32, 16, 16, 4, aura_glint);
    add(art, "s_particle_explosion_way_main", 32, 32, 16, 16, 1, fireball);
    add(art, "s_particle_explosion_fragment", 16, 16, 8, 8, 4, fragment);
    add(art, "s_particle_wave", 128, 128, 64, 64, 1, wave_ring);
    add(art, "s_particle_explosion", 64, 64, 32, 32, 3, blast_flash);
}

} // namespace qx3
