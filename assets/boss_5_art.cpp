#include "assets/boss_5_art.h"

#include "assets/palette.h"

namespace qx3 {
namespace {

constexpr Color scale_red = 0x1838B8, scale_dark = 0x102070, membrane = 0x3078E8;

// A bat's wing from its root at the middle of the bottom edge, its fingers spread up and out;
// the far wing is drawn darker, as in shadow.
void wing(Canvas& c, double shade_by)
{
    const Color skin = shade(membrane, shade_by), bone = shade(scale_dark, shade_by);
    c.outlined_polygon(
        {{48, 76}, {8, 20}, {22, 30}, {30, 8}, {42, 26}, {58, 4}, {64, 28}, {88, 14}, {80, 50}},
        skin, 3);
    for (auto [x, y] : {std::pair{8.0, 20.0}, {30.0, 8.0}, {58.0, 4.0}, {88.0, 14.0}})
        c.line(48, 76, x, y, 3, bone);
}

void tail(Canvas& c, int)
{
    c.outlined_polygon({{80, 14}, {50, 10}, {24, 22}, {12, 30}, {26, 30}, {52, 28}, {80, 34}},
                       scale_red, 3);
    c.outlined_polygon({{14, 30}, {2, 18}, {4, 40}}, scale_dark, 2.5);
}

} // namespace

void add_boss_5_art(std::vector<Art>& art)
{
    add(art, "s_boss_5_2", 80, 48, 72, 24, 1, tail);
    add(art, "s_boss_5_3", 96, 80, 48, 72, 1, [](Canvas& c, int) { wing(c, -0.35); });
    add(art, "s_boss_5_4", 96, 80, 48, 72, 1, [](Canvas& c, int) { wing(c, 0); });
}

} // namespace qx3
