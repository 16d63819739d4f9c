#include "assets/level_screen_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

constexpr Color pale = 0xF0E8E0, plate = 0x181870, gold_ui = 0x30C0F8;
constexpr int size = 144;

void plate_circle(Canvas& c)
{
    const double r = size / 2.0;
    c.outlined_circle(r, r, r - 4, plate, 3);
}

// A ring three quarters round, its open end tipped with an arrowhead: "again".
void again_mark(Canvas& c, Color fill)
{
    const double r = size / 2.0, ring = 38;
    constexpr int parts = 18;
    auto at = [&](int i) {
        const double t = (60 + 270.0 * i / parts) * std::numbers::pi / 180;
        return Point{r + ring * std::cos(t), r - ring * std::sin(t)};
    };
    for (int i = 0; i < parts; ++i) {
        const Point a = at(i), b = at(i + 1);
        c.outlined_line(a.x, a.y, b.x, b.y, 12, fill, 3);
    }
    const Point tip = at(0);
    c.outlined_polygon({{tip.x - 18, tip.y - 16}, {tip.x + 20, tip.y - 4}, {tip.x - 4, tip.y + 20}},
                       fill);
}

// Two dice side by side: the roll again.
void dice(Canvas& c)
{
    for (const Point at : {Point{34, 46}, Point{78, 58}}) {
        c.outlined_round_rect(at.x, at.y, 36, 36, 6, pale, 3);
        for (const Point pip : {Point{10, 10}, Point{26, 26}, Point{18, 18}})
            c.circle(at.x + pip.x, at.y + pip.y, 3.5, plate);
    }
}

} // namespace

void add_level_screen_art(std::vector<Art>& art)
{
    add(art, "s_b_restart", size, size, size / 2.0, size / 2.0, 1, [](Canvas& c, int) {
        plate_circle(c);
        again_mark(c, gold_ui);
    });
    add(art, "s_b_art_restart", size, size, size / 2.0, size / 2.0, 2, [](Canvas& c, int f) {
        plate_circle(c);
        if (f == 1)
            c.circle(size / 2.0, size / 2.0, size / 2.0 - 12, 0x000000, 0.35);
        dice(c);
    });
}

} // namespace qx3
