#include "assets/settings_art.h"

#include "assets/palette.h"

#include <algorithm>

namespace qx3 {
namespace {

// The menu buttons' colours: pale marks on a dark red disc, a warm gold for what stands out.
constexpr Color pale = 0xF0E8E0, dark_red = 0x181870, gold_ui = 0x30C0F8, brick = 0x3A4A78,
                mortar = 0x20283C, sky = 0x7A5030;

void disc(Canvas& c)
{
    c.outlined_circle(48, 48, 44, dark_red, 3);
    c.circle(48, 45, 34, shade(dark_red, 0.12));
}

// A speaker with its waves while on (frame 0), crossed out while off (frame 1).
void speaker(Canvas& c, int frame)
{
    disc(c);
    c.outlined_polygon({{24, 40}, {36, 40}, {52, 26}, {52, 70}, {36, 56}, {24, 56}}, pale);
    if (frame == 0) {
        c.outlined_line(60, 40, 64, 48, 5, gold_ui, 2);
        c.outlined_line(64, 48, 60, 56, 5, gold_ui, 2);
        c.outlined_line(68, 32, 76, 48, 5, gold_ui, 2);
        c.outlined_line(76, 48, 68, 64, 5, gold_ui, 2);
        return;
    }
    c.outlined_line(60, 38, 78, 58, 6, gold_ui, 2);
    c.outlined_line(78, 38, 60, 58, 6, gold_ui, 2);
}

// Two move arrows and a jump mark: the controls the climb scheme is about.
void scheme_door(Canvas& c)
{
    disc(c);
    c.outlined_polygon({{16, 54}, {30, 42}, {30, 66}}, pale);
    c.outlined_polygon({{46, 54}, {32, 42}, {32, 66}}, pale);
    c.outlined_polygon({{66, 22}, {80, 40}, {52, 40}}, gold_ui);
    c.outlined_round_rect(60, 40, 12, 30, 3, gold_ui);
}

// A brick wall on the right of a patch of sky, the hero's place on its face.
void wall_scene(Canvas& c)
{
    c.outlined_round_rect(4, 4, 312, 232, 16, sky, 4);
    c.rect(200, 12, 108, 216, mortar);
    for (int row = 0; row < 9; ++row)
        for (int col = -1; col < 3; ++col) {
            const double x = 204 + col * 40 + (row % 2) * 20, y = 16 + row * 24;
            if (x + 36 > 204 && x < 304)
                c.rect(std::max(x, 204.0), y, std::min(x + 36, 304.0) - std::max(x, 204.0), 20,
                       brick);
        }
    c.rect(12, 212, 188, 16, shade(sky, -0.3));
    c.outlined_line(150, 180, 190, 120, 6, gold_ui, 2);
    c.outlined_polygon({{200, 104}, {176, 116}, {196, 132}}, gold_ui, 2);
}

// A framed picture with a question mark: the door to the found secrets.
void secret_door(Canvas& c)
{
    c.outlined_round_rect(4, 4, 184, 88, 14, dark_red, 3);
    c.outlined_round_rect(16, 16, 64, 64, 6, shade(gold_ui, -0.4), 3);
    c.outlined_circle(48, 42, 12, pale, 2);
    c.circle(48, 42, 6, shade(gold_ui, -0.4));
    c.rect(36, 30, 12, 14, shade(gold_ui, -0.4));
    c.outlined_circle(48, 66, 4, pale, 2);
}

} // namespace

void add_settings_art(std::vector<Art>& art)
{
    add(art, "s_b_sound", 96, 96, 48, 48, 2, speaker);
    add(art, "s_b_settings_control", 96, 96, 48, 48, 1, [](Canvas& c, int) { scheme_door(c); });
    add(art, "s_ui_settings_control", 320, 240, 160, 120, 1, [](Canvas& c, int) { wall_scene(c); });
    add(art, "s_b_secret", 192, 96, 96, 48, 1, [](Canvas& c, int) { secret_door(c); });
}

} // namespace qx3
