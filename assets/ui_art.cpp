/*
 * Gives the interface its pictures in three groups: touch controls, buttons and backdrops. Each
 * entry pairs a description with a painter, and add_ui_art only appends them; the drawing happens
 * when a painter is called. The painters capture nothing, so they may be kept and called at any
 * later time.
 */
#include "assets/ui_art.h"

#include "assets/canvas.h"

#include <cmath>

namespace qx3 {
namespace {

// The interface palette: pale controls that read over any level, a warm accent for actions.
constexpr Color pale = 0xF0E8E0, accent = 0x3098F0, dark = 0x201818, blood = 0x2020A0;

using Paint = std::function<void(Canvas&, int)>;

// Stores the entry without running the painter. The empty braces leave the description's last
// field at its default.
void add(std::vector<Art>& art, const char* name, int w, int h, double xo, double yo, int frames,
         Paint paint)
{
    art.push_back({{name, w, h, xo, yo, frames, {}}, std::move(paint)});
}

// A round pad for a symbol drawn over it.
void pad(Canvas& c, double size, Color fill)
{
    // The lighter face sits 2 px above the centre, so the rim shows 6 px at the top and 10 at the
    // bottom, like a raised key. The face's radius is size / 2 - 12, so a size must be well above
    // 24.
    const double r = size / 2;
    c.outlined_circle(r, r, r - 4, fill, 3);
    c.circle(r, r - 2, r - 12, shade(fill, 0.12));
}

// Here s is half the arrow's length: with cx 62 and s 34 it runs from x 28 to 96. The points go
// round the outline in order.
void arrow_left(Canvas& c, double cx, double cy, double s, Color color)
{
    c.outlined_polygon({{cx - s, cy}, {cx + s * 0.2, cy - s * 0.8}, {cx + s * 0.2, cy - s * 0.3},
                        {cx + s, cy - s * 0.3}, {cx + s, cy + s * 0.3}, {cx + s * 0.2, cy + s * 0.3},
                        {cx + s * 0.2, cy + s * 0.8}},
                       color);
}

void arrow_up(Canvas& c, double cx, double cy, double s, Color color)
{
    // Not arrow_left turned: this head takes 0.8 s of the length, against 1.2 s there.
    c.outlined_polygon({{cx, cy - s}, {cx + s * 0.8, cy - s * 0.2}, {cx + s * 0.3, cy - s * 0.2},
                        {cx + s * 0.3, cy + s}, {cx - s * 0.3, cy + s}, {cx - s * 0.3, cy - s * 0.2},
                        {cx - s * 0.8, cy - s * 0.2}},
                       color);
}

void add_controls(std::vector<Art>& art)
{
    add(art, "s_control_move", 128, 128, 64, 64, 1, [](Canvas& c, int) {
        pad(c, 128, pale);
        arrow_left(c, 62, 64, 34, accent);
    });
    add(art, "s_control_jump", 160, 160, 80, 80, 1, [](Canvas& c, int) {
        pad(c, 160, pale);
        arrow_up(c, 80, 78, 42, accent);
    });
    add(art, "s_control_map", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        c.outlined_round_rect(8, 16, 80, 64, 8, pale, 3);
        c.line(34, 20, 34, 76, 3, shade(pale, -0.3));
        c.line(62, 20, 62, 76, 3, shade(pale, -0.3));
        c.outlined_circle(48, 44, 9, accent);
    });
    add(art, "s_control_pause", 64, 64, 32, 32, 1, [](Canvas& c, int) {
        pad(c, 64, pale);
        c.outlined_round_rect(20, 18, 8, 28, 2, dark, 2);
        c.outlined_round_rect(36, 18, 8, 28, 2, dark, 2);
    });
    add(art, "s_control_weapon", 160, 160, 80, 80, 1, [](Canvas& c, int) {
        c.outlined_round_rect(12, 40, 136, 80, 16, pale, 3);
        c.round_rect(20, 48, 120, 20, 10, shade(pale, 0.15));
    });
}

void add_buttons(std::vector<Art>& art)
{
    add(art, "s_b_form_1", 112, 112, 56, 56, 1, [](Canvas& c, int) {
        c.outlined_circle(56, 56, 52, c_white, 3);
        c.circle(56, 56, 44, shade(c_white, -0.15));
    });
    // Has the same size and origin as s_b_form_1, so the two line up when drawn at one point; the
    // arrow, x 16 to 96, stays within the inner disc.
    add(art, "s_b_back", 112, 112, 56, 56, 1,
        [](Canvas& c, int) { arrow_left(c, 56, 56, 40, pale); });
    add(art, "s_b_equip", 224, 96, 112, 48, 1, [](Canvas& c, int) {
        c.outlined_round_rect(4, 8, 216, 80, 20, accent, 3);
        c.round_rect(14, 16, 196, 24, 12, shade(accent, 0.25));
    });
    // A switch: frame 0 is on, with a coloured track and the knob right. The knob's centres, 28
    // and 68, are 22 px from the track's ends, the radius of its corners.
    add(art, "s_b_weapon_auto", 96, 96, 48, 48, 2, [](Canvas& c, int frame) {
        c.outlined_round_rect(6, 26, 84, 44, 22, frame == 0 ? accent : shade(pale, -0.35), 3);
        c.outlined_circle(frame == 0 ? 68 : 28, 48, 16, pale);
    });
}

void add_backdrops(std::vector<Art>& art)
{
    add(art, "s_gradient_1", 16, 192, 0, 0, 1, [](Canvas& c, int) {
        // Alpha falls from 1 in row 0 to 0.5 in row 96. The divisor must stay a double, since
        // whole-number division would give 0 and leave every row opaque.
        for (int y = 0; y < 192; ++y)
            c.rect(0, y, 16, 1, dark, 1 - y / 192.0);
    });
    add(art, "s_bg_blood", 512, 512, 256, 256, 1, [](Canvas& c, int) {
        for (int i = 0; i < 40; ++i) {
            // Multiples wrapped by fmod scatter the spots yet give the same picture every time;
            // spot 4 lands at x 550 - 512 = 38.
            const double x = std::fmod(i * 137.5, 512), y = std::fmod(i * 211.3, 512);
            const double r = 6 + std::fmod(i * 7.7, 22);
            c.circle(x, y, r, c_white, 0.55);
            c.line(x, y, x + std::fmod(i * 3.1, 18) - 9, y + r * 2, r / 3, c_white, 0.45);
        }
    });
    // The origin is the top right corner, so the band reaches left from where it is placed, ending
    // in a slanted edge.
    add(art, "s_ui_misc_menu", 480, 112, 480, 0, 1,
        [](Canvas& c, int) { c.polygon({{40, 0}, {480, 0}, {480, 112}, {0, 112}}, blood); });
}

} // namespace

void add_ui_art(std::vector<Art>& art)
{
    add_controls(art);
    add_buttons(art);
    add_backdrops(art);
}

} // namespace qx3
