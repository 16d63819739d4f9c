/*
 * Adds the sprites of ten bosses, painted from a few shapes and a table of colours. add_boss_art
 * goes through hides and adds a portrait for each entry, then either a walker or a flyer, and for
 * some flyers a halo. The painters are stored and run later, when a picture is wanted. Walker,
 * flyer and avatar share eyes and grin, so a change to those two alters portraits and bodies
 * alike.
 */
#include "assets/boss_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

#include <array>
#include <cmath>
#include <string>

namespace qx3 {
namespace {

// A boss's hide and its eyes' glow; walkers stand on their feet, flyers hang in the air,
// some before a turning ring.
struct Hide {
    Color body, eye;
    // ring counts for flyers alone, because add_boss_art is done with a walker before it reads the
    // flag.
    bool walks, ring = false;
};

// Bosses 1 to 10 at places 0 to 9, in the colours of their blood.
constexpr std::array<Hide, 10> hides{Hide{11847778, 0x30D0FF, false, true},
                                     {14183106, 0x40FF80, false, true},
                                     {2673824, 0x3060FF, true},
                                     {15256831, 0x2040F0, true},
                                     {0x2848C8, 0x40E0FF, false},
                                     {10586871, 0xFFFFFF, false, true},
                                     {2673824, 0x40FFFF, false},
                                     {7647679, 0x30C0FF, true},
                                     {11847778, 0xFF60C0, false, true},
                                     {0x20B8E0, 0x2020F0, false, true}};

// The painters place their shapes in pixels of these canvases, so a new size also needs new
// offsets: a flyer's wing tips reach 70 from the middle of a half width of 72.
constexpr int flyer_size = 144, walker_w = 128, walker_h = 176, avatar_size = 96;

// Two glowing eyes under angry brows, `gap` apart about (x, y).
void eyes(Canvas& c, const Hide& h, double x, double y, double r, double gap)
{
    // With x = 72 and gap = 34 the eyes sit at 55 and 89. Both pupils are shifted a quarter radius
    // to the left, so the face looks that way.
    for (double side : {-1.0, 1.0}) {
        const double ex = x + side * gap / 2;
        c.outlined_ellipse(ex, y, r, r * 0.8, h.eye, 2.5);
        c.circle(ex - r * 0.25, y + r * 0.1, r * 0.4, ink);
        c.line(ex - side * r * 1.2, y - r * 1.3, ex + side * r * 1.1, y - r * 0.6, 4, ink);
    }
}

// A jagged grin of teeth.
void grin(Canvas& c, double x, double y, double w)
{
    c.outlined_round_rect(x - w / 2, y - w / 8, w, w / 4, w / 10, ink, 2);
    // The five teeth are w / 5 apart and w / 6 wide at the top. For w = 44 that is 8.8 and about
    // 7.3, which leaves dark gaps of about 1.5.
    for (int i = 0; i < 5; ++i) {
        const double tx = x - w / 2 + w * (i + 0.5) / 5;
        c.polygon({{tx - w / 12, y - w / 8}, {tx + w / 12, y - w / 8}, {tx, y + w / 20}}, 0xF0F8FF);
    }
}

// A flying boss: a horned orb with stubby wings, bobbing by frame.
void flyer(Canvas& c, const Hide& h, int frame)
{
    // Even frames sit 2 pixels high and odd ones 2 low, while flap lowers the wing tips by 0, 4, 8
    // and 12 over the four frames.
    const double cx = flyer_size / 2.0, cy = flyer_size / 2.0 + (frame % 2 ? 2 : -2);
    const double flap = (frame % 4) * 4;
    for (double side : {-1.0, 1.0}) {
        c.outlined_polygon({{cx + side * 40, cy - 8},
                            {cx + side * 70, cy - 30 + flap},
                            {cx + side * 62, cy + 6},
                            {cx + side * 44, cy + 18}},
                           shade(h.body, -0.3), 3);
        c.outlined_polygon(
            {{cx + side * 18, cy - 38}, {cx + side * 34, cy - 66}, {cx + side * 34, cy - 30}},
            0xE0E8F0, 3);
    }
    c.outlined_circle(cx, cy, 46, h.body, 3.5);
    c.ellipse(cx - 14, cy - 20, 18, 10, shade(h.body, 0.35), 0.7);
    eyes(c, h, cx, cy - 6, 10, 34);
    grin(c, cx, cy + 22, 44);
}

// A walking boss: a hulking body on two thick legs, striding by frame.
void walker(Canvas& c, const Hide& h, int frame)
{
    const double cx = walker_w / 2.0, foot = walker_h - 4;
    // The pose repeats every four frames, so the second four of the walker's eight differ only in
    // the wider grin. A negative frame would index outside the array.
    const double stride = std::array{0.0, -10.0, 10.0, -12.0}[static_cast<size_t>(frame % 4)];
    for (double side : {-1.0, 1.0})
        c.outlined_round_rect(cx + side * 22 - 12 + side * stride * 0.5, foot - 56, 24, 56, 8,
                              shade(h.body, -0.35), 3);
    // The body overlaps the top 12 pixels of the legs, so it has to be drawn after them.
    c.outlined_round_rect(cx - 52, foot - 160, 104, 116, 30, h.body, 3.5);
    c.round_rect(cx - 40, foot - 150, 40, 30, 14, shade(h.body, 0.35), 0.6);
    for (double side : {-1.0, 1.0})
        c.outlined_round_rect(cx + side * 56 - 12, foot - 130 - side * stride * 0.4, 24, 64, 10,
                              shade(h.body, -0.2), 3);
    eyes(c, h, cx, foot - 126, 11, 38);
    grin(c, cx, foot - 92, frame >= 4 ? 56 : 48);
}

// The ring of spikes behind a flying boss, turning with it.
void halo(Canvas& c, const Hide& h, int)
{
    const double cx = flyer_size / 2.0, cy = flyer_size / 2.0;
    std::vector<Point> star;
    // Radii of 70 and 50 alternate every 15 degrees, which makes 12 spikes. Point 0 is (142, 72);
    // the sine is subtracted because y grows downwards.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 15.0, r = i % 2 ? 50 : 70;
        star.push_back({cx + r * dcos(a), cy - r * dsin(a)});
    }
    c.outlined_polygon(star, shade(h.body, -0.45), 3);
    c.circle(cx, cy, 44, shade(h.eye, -0.2), 0.5);
}

// A portrait: the boss's face in a round frame.
void avatar(Canvas& c, const Hide& h, int)
{
    const double m = avatar_size / 2.0;
    c.outlined_circle(m, m, m - 3, 0x302828, 3);
    c.outlined_circle(m, m + 4, m - 14, h.body, 3);
    eyes(c, h, m, m - 2, 7, 26);
    grin(c, m, m + 18, 30);
}

} // namespace

void add_boss_art(std::vector<Art>& art)
{
    for (size_t i = 0; i < hides.size(); ++i) {
        // The painters below capture h by reference and run after this loop has ended. That works
        // because h refers to an entry of hides, which lives as long as the program; a local copy
        // would not.
        const Hide& h = hides[i];
        const std::string n = "s_boss_" + std::to_string(i + 1);
        add(art, "s_boss_avatar_" + std::to_string(i + 1), avatar_size, avatar_size,
            avatar_size / 2.0, avatar_size / 2.0, 1, [&h](Canvas& c, int f) { avatar(c, h, f); });
        if (h.walks) {
            // A walker's origin is the middle of its bottom edge, while a flyer's is the centre of
            // its picture.
            add(art, n + "_1", walker_w, walker_h, walker_w / 2.0, walker_h, 8,
                [&h](Canvas& c, int f) { walker(c, h, f); }, {16, 16, 112, 176});
            continue;
        }
        add(art, n + "_1", flyer_size, flyer_size, flyer_size / 2.0, flyer_size / 2.0, 4,
            [&h](Canvas& c, int f) { flyer(c, h, f); }, {24, 24, 120, 120});
        if (h.ring)
            add(art, n + "_2", flyer_size, flyer_size, flyer_size / 2.0, flyer_size / 2.0, 1,
                [&h](Canvas& c, int f) { halo(c, h, f); });
    }
}

} // namespace qx3
