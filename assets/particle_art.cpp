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

// The saw skill's ring: a toothed blade's edge, light for its tint, that it scales to its reach.
void saw_ring(Canvas& c, int)
{
    constexpr int teeth = 36;
    constexpr double inner = 54, outer = 62;
    std::vector<Point> edge;
    for (int n = 0; n < teeth; ++n) {
        const double a = n * 360.0 / teeth;
        edge.push_back({64 + inner * dcos(a), 64 - inner * dsin(a)});
        edge.push_back({64 + outer * dcos(a + 7), 64 - outer * dsin(a + 7)});
    }
    for (size_t n = 0; n < edge.size(); ++n) {
        const Point a = edge[n], b = edge[(n + 1) % edge.size()];
        c.line(a.x, a.y, b.x, b.y, 3, white, 0.9);
    }
    constexpr int segments = 72;
    for (int n = 0; n < segments; ++n) {
        const double a = n * 360.0 / segments, b = (n + 1) * 360.0 / segments;
        c.line(64 + 50 * dcos(a), 64 - 50 * dsin(a), 64 + 50 * dcos(b), 64 - 50 * dsin(b), 6, white,
               0.25);
    }
}

// A chunk of meat with a bone end, light for the blood colour it is tinted with; each frame
// another cut.
void meat_chunk(Canvas& c, int f)
{
    static const std::vector<Point> cuts[] = {
        {{3, 9}, {9, 3}, {19, 4}, {22, 12}, {16, 21}, {6, 19}},
        {{2, 13}, {7, 5}, {15, 2}, {22, 8}, {20, 18}, {10, 22}},
        {{4, 6}, {14, 2}, {22, 10}, {19, 20}, {8, 21}, {2, 15}},
    };
    c.outlined_polygon(cuts[f % 3], 0xD8D8F0, 1.5);
    c.circle(10 + f * 2, 10, 3, white, 0.8);
}

// Blood left on a wall's face, the face along the picture's top edge: a smear with an
// uneven rim and drips running from it, each frame another stain. It is turned onto the
// face it lies on and tinted with the blood's colour.
void mark_wall(Canvas& c, int f)
{
    static const double rims[][7] = {{7, 10, 6, 9, 12, 8, 6},
                                     {5, 8, 11, 7, 6, 10, 8},
                                     {9, 6, 8, 12, 9, 6, 7},
                                     {6, 11, 9, 6, 8, 11, 5}};
    static const double drips[][3][2] = {{{10, 22}, {31, 15}, {41, 28}},
                                         {{7, 14}, {20, 30}, {37, 19}},
                                         {{14, 26}, {27, 12}, {42, 20}},
                                         {{5, 18}, {24, 24}, {35, 33}}};
    const auto& rim = rims[f % 4];
    std::vector<Point> smear{{2, 0}, {46, 0}};
    for (int n = 6; n >= 0; --n)
        smear.push_back({2 + n * 44.0 / 6, rim[n]});
    c.polygon(smear, white, 0.85);
    c.rect(0, 0, 48, 3, white, 0.95);
    for (const auto& [x, length] : drips[f % 4]) {
        c.line(x, 4, x, length, 3, white, 0.8);
        c.circle(x, length, 2.4, white, 0.9);
    }
    c.circle(drips[f % 4][1][0] + 6, drips[f % 4][1][1] + 9, 1.6, white, 0.7);
}

// The arrow over an open finish, pointing down at it.
void finish_arrow(Canvas& c, int)
{
    const std::vector<Point> arrow = {{14, 2},  {34, 2}, {34, 22}, {44, 22},
                                      {24, 44}, {4, 22}, {14, 22}};
    c.outlined_polygon(arrow, gold, 3);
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
    add(art, "s_particle_meat", 24, 24, 12, 12, 3, meat_chunk);
    add(art, "s_particle_art_saw", 128, 128, 64, 64, 1, saw_ring);
    add(art, "s_particle_finish_arrow", 48, 48, 24, 44, 1, finish_arrow);
    add(art, "s_particle_mark_wall", 48, 48, 24, 24, 4, mark_wall);
}

} // namespace qx3
