#include "assets/spawner_art.h"

#include "assets/palette.h"

namespace qx3 {
namespace {

// The hive's flesh, and the glow of its mouths while it still breeds.
constexpr Color flesh = 0x8C3CA0, glow = 0x40F0A0;

// Frame 0 breeds, its mouths lit; frame 1 is spent, dark and cracked.
void mouths(Canvas& c, double cx, double cy, double r, int frame)
{
    const Color inside = frame == 0 ? glow : shade(flesh, -0.55);
    c.ellipse(cx - r * 0.45, cy, r * 0.22, r * 0.3, inside);
    c.ellipse(cx + r * 0.45, cy + r * 0.05, r * 0.2, r * 0.28, inside);
    c.ellipse(cx, cy - r * 0.4, r * 0.18, r * 0.24, inside);
    if (frame == 1)
        c.line(cx - r * 0.6, cy - r * 0.7, cx + r * 0.1, cy + r * 0.5, 3, ink);
}

void hive(Canvas& c, int frame)
{
    const Color body = frame == 0 ? flesh : shade(flesh, -0.35);
    c.outlined_round_rect(10, 80, 76, 14, 6, shade(stone, -0.2));
    c.outlined_ellipse(48, 56, 36, 32, body);
    c.ellipse(40, 42, 18, 12, shade(body, 0.25));
    mouths(c, 48, 62, 30, frame);
}

void pod(Canvas& c, int frame)
{
    const Color body = frame == 0 ? flesh : shade(flesh, -0.35);
    c.outlined_ellipse(48, 52, 30, 36, body);
    c.ellipse(40, 38, 14, 12, shade(body, 0.25));
    c.outlined_round_rect(38, 10, 20, 10, 4, shade(steel, -0.2));
    mouths(c, 48, 58, 26, frame);
}

} // namespace

void add_spawner_art(std::vector<Art>& art)
{
    add(art, "s_obj_spawner", 96, 96, 48, 96, 2, hive);
    add(art, "s_obj_spawner_air", 96, 96, 48, 48, 2, pod);
    // Frame 0 the anchor in the ceiling, frame 1 the thread, stretched down to the pod.
    add(art, "s_obj_spawner_spider", 16, 24, 8, 24, 2, [](Canvas& c, int f) {
        if (f == 0)
            return c.outlined_polygon({{1, 1}, {15, 1}, {10, 22}, {6, 22}}, shade(steel, -0.3));
        c.rect(6.5, 0, 3, 24, 0xE0E0E0);
    });
}

} // namespace qx3
