#include "assets/money_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

constexpr Color pale = 0xF0E8E0, coin = 0x30C8F8, gem = 0xF8B070, pointer_red = 0x2828D8,
                rim = 0x183060, hub = 0x204890;
// The wheel's six fields, warm and cold by turns.
constexpr Color fields[] = {0x3838C8, 0xC89038, 0x30A0E8, 0x60A040, 0x8040B0, 0x2878D0};
constexpr double wheel = 400, wheel_r = 190;

Point at(double cx, double cy, double r, double degrees)
{
    const double t = degrees * std::numbers::pi / 180;
    return {cx + r * std::cos(t), cy - r * std::sin(t)};
}

// A round green button with a gold coin behind a crystal and a plus: more money.
void money_button(Canvas& c)
{
    c.outlined_circle(56, 56, 52, leaf, 3);
    c.circle(56, 52, 40, shade(leaf, 0.15));
    c.outlined_circle(44, 58, 20, coin, 3);
    c.circle(44, 58, 11, shade(coin, -0.2));
    c.outlined_polygon({{68, 26}, {84, 44}, {68, 70}, {52, 44}}, gem, 3);
    c.polygon({{68, 26}, {74, 44}, {68, 70}, {62, 44}}, shade(gem, 0.4));
    c.outlined_line(84, 78, 100, 78, 8, pale, 2.5);
    c.outlined_line(92, 70, 92, 86, 8, pale, 2.5);
}

// The wheel: six fields, field i centred on direction i x 60 + 90 at rest, pegs between them.
void prize_wheel(Canvas& c)
{
    const double m = wheel / 2;
    c.circle(m, m, wheel_r + 4, rim);
    for (int i = 0; i < 6; ++i) {
        const double mid = i * 60 + 90;
        std::vector<Point> wedge{{m, m}};
        for (int k = 0; k <= 12; ++k)
            wedge.push_back(at(m, m, wheel_r - 10, mid - 30 + 5 * k));
        c.polygon(wedge, fields[i]);
        std::vector<Point> shine{{m, m}};
        for (int k = 0; k <= 6; ++k)
            shine.push_back(at(m, m, wheel_r - 10, mid - 30 + 5 * k));
        c.polygon(shine, c_white, 0.12);
    }
    for (int i = 0; i < 6; ++i) {
        const Point a = at(m, m, wheel_r - 10, i * 60 + 60);
        c.line(m, m, a.x, a.y, 4, rim);
        const Point peg = at(m, m, wheel_r - 3, i * 60 + 60);
        c.outlined_circle(peg.x, peg.y, 6, coin, 2);
    }
}

// The fixed pointer at the wheel's right edge, aimed at its centre, and the hub cap.
void pointer(Canvas& c)
{
    const double m = wheel / 2;
    c.outlined_polygon({{m + 198, m}, {m + 230, m - 18}, {m + 238, m}, {m + 230, m + 18}},
                       pointer_red, 3);
    c.circle(m + 226, m - 4, 4, c_white, 0.35);
    c.outlined_circle(m, m, 30, hub, 3);
    c.circle(m - 6, m - 8, 12, c_white, 0.25);
}

} // namespace

void add_money_art(std::vector<Art>& art)
{
    add(art, "s_b_shop_money", 112, 112, 56, 56, 1, [](Canvas& c, int) { money_button(c); });
    add(art, "s_b_spin", 192, 96, 96, 48, 1, [](Canvas& c, int) {
        c.outlined_round_rect(4, 4, 184, 88, 18, coin, 3);
        c.round_rect(14, 10, 164, 26, 10, shade(coin, 0.25));
    });
    add(art, "s_ui_reel", 400, 400, 200, 200, 1, [](Canvas& c, int) { prize_wheel(c); });
    add(art, "s_ui_reel_effect", 440, 400, 200, 200, 1, [](Canvas& c, int) { pointer(c); });
}

} // namespace qx3
