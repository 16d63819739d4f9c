/*
 * Draws the menu's pictures from circles, lines and polygons, back to front, so the order of calls
 * decides what stays visible. add_menu_art fills the list it is given, adding the logos and the
 * bar itself and leaving buttons and cards to three helpers. Buttons and cards lay a shared base
 * first, and an emblem, where there is one, goes on top in fixed coordinates, so a new size means
 * moving the emblem as well.
 */
#include "assets/menu_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

// The menu's colours: the pale controls, a blood red, a warm gold and a cold blue.
constexpr Color pale = 0xF0E8E0, red = 0x2828C8, dark_red = 0x181870, gold_ui = 0x30C0F8,
                blue = 0xE09838;

// A stroke of the logo's lettering: thick, with the house outline.
void stroke(Canvas& c, Point a, Point b, double width, Color fill)
{
    c.outlined_line(a.x, a.y, b.x, b.y, width, fill, 4);
}

// An arc about (cx, cy), from angle a0 to a1 in degrees, counter-clockwise: the outline of
// every piece first, so the pieces join into one stroke.
void arc(Canvas& c, double cx, double cy, double r, double a0, double a1, double width, Color fill)
{
    constexpr int parts = 12;
    // y grows downwards, so the sine is subtracted to keep angles counter-clockwise. With a1 below
    // a0 the arc runs clockwise: 150 to -90 gives twelve steps of -20 degrees.
    auto at = [&](int i) {
        const double t = (a0 + (a1 - a0) * i / parts) * std::numbers::pi / 180;
        return Point{cx + r * std::cos(t), cy - r * std::sin(t)};
    };
    // The ink pass is 8 wider, 4 on each side, which matches the outline that stroke() draws.
    // Doing both widths piece by piece would leave ink across the joints.
    for (double w : {width + 8, width})
        for (int i = 0; i < parts; ++i) {
            const Point a = at(i), b = at(i + 1);
            c.line(a.x, a.y, b.x, b.y, w, w > width ? ink : fill);
            // A disc at the far end of each piece fills the notch where two pieces meet at an
            // angle.
            c.circle(b.x, b.y, w / 2, w > width ? ink : fill);
        }
}

// "QX3" in heavy strokes across a 640 by 320 frame.
void lettering(Canvas& c, Color fill)
{
    c.outlined_circle(150, 160, 92, fill, 4);
    // The middle of the Q is a painted disc, not a hole: 92 less 56 leaves a ring 36 thick. The
    // tail comes after it so that it crosses the ring.
    c.outlined_circle(150, 160, 56, dark_red, 3);
    stroke(c, {180, 190}, {240, 262}, 34, fill);
    stroke(c, {290, 76}, {420, 248}, 40, fill);
    stroke(c, {420, 76}, {290, 248}, 40, fill);
    // The upper bowl ends at (530, 164) and the lower one starts at (530, 154), so the 32-wide
    // strokes overlap and read as one figure.
    arc(c, 530, 116, 48, 150, -90, 32, fill);
    arc(c, 530, 206, 52, 90, -150, 32, fill);
}

void logo(Canvas& c)
{
    c.outlined_polygon({{20, 250}, {620, 230}, {600, 300}, {40, 296}}, dark_red, 4);
    lettering(c, pale);
    // Both ends lie about 78 from the Q's centre, between its radii of 56 and 92, so the glint
    // stays on the ring.
    c.line(90, 110, 130, 84, 8, c_white, 0.6);
}

// The main menu's logo: the lettering, or one of three crossed-gun badges behind it.
void logo_2(Canvas& c, int frame)
{
    // Frame 0 must return before the tone is looked up, since (0 - 1) % 3 is -1 in C++. Frames 1
    // to 3 take red, gold and blue and hold no lettering of their own.
    if (frame == 0) {
        lettering(c, pale);
        return;
    }
    const Color tones[] = {red, gold_ui, blue};
    const Color t = tones[(frame - 1) % 3];
    c.outlined_circle(600, 46, 40, t, 4);
    c.outlined_line(572, 70, 628, 22, 10, pale, 3);
    c.outlined_line(572, 22, 628, 70, 10, pale, 3);
    c.outlined_polygon({{30, 300}, {610, 284}, {600, 312}, {40, 318}}, t, 3);
}

void round_button(Canvas& c, double size, Color fill)
{
    const double r = size / 2;
    c.outlined_circle(r, r, r - 4, fill, 3);
    // The lighter disc sits 3 higher than the base, which leaves a thicker dark rim below and
    // makes the button look raised.
    c.circle(r, r - 3, r - 14, shade(fill, 0.12));
}

void gear(Canvas& c, double cx, double cy, double r)
{
    // The teeth start at the centre and the body covers their inner part: with r = 26 they reach
    // 26 while the body ends at 18.7.
    for (int i = 0; i < 8; ++i) {
        const double t = i * std::numbers::pi / 4;
        c.outlined_line(cx, cy, cx + r * std::cos(t), cy + r * std::sin(t), 10, pale, 2.5);
    }
    c.outlined_circle(cx, cy, r * 0.72, pale);
    c.outlined_circle(cx, cy, r * 0.3, red);
}

void add_round_buttons(std::vector<Art>& art)
{
    add(art, "s_b_settings", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, dark_red);
        gear(c, 48, 48, 26);
    });
    add(art, "s_b_stats", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, dark_red);
        // The three bars share a foot at y = 72: 50 + 22, 34 + 38 and 42 + 30.
        c.outlined_round_rect(24, 50, 12, 22, 2, pale);
        c.outlined_round_rect(42, 34, 12, 38, 2, gold_ui);
        c.outlined_round_rect(60, 42, 12, 30, 2, pale);
    });
    add(art, "s_b_share", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, dark_red);
        // The links go first so that the discs cover their ends.
        c.outlined_line(34, 48, 62, 32, 5, pale);
        c.outlined_line(34, 48, 62, 64, 5, pale);
        for (Point p : {Point{32, 48}, Point{64, 30}, Point{64, 66}})
            c.outlined_circle(p.x, p.y, 9, gold_ui);
    });
    add(art, "s_b_check_update", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, dark_red);
        // Sweeps 280 degrees clockwise, starting near (38, 33), where the arrowhead is placed.
        arc(c, 48, 50, 20, 120, -160, 6, pale);
        c.outlined_polygon({{26, 24}, {42, 36}, {24, 42}}, gold_ui);
    });
    add(art, "s_b_credits", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, dark_red);
        c.outlined_polygon({{48, 20},
                            {56, 40},
                            {78, 40},
                            {60, 54},
                            {68, 76},
                            {48, 62},
                            {28, 76},
                            {36, 54},
                            {18, 40},
                            {40, 40}},
                           gold_ui);
    });
    add(art, "s_b_rate_close", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        round_button(c, 96, red);
        c.outlined_line(32, 32, 64, 64, 10, pale);
        c.outlined_line(64, 32, 32, 64, 10, pale);
    });
}

void panel(Canvas& c, double w, double h, Color fill)
{
    // The inset of 4 leaves room for the outline of 3. The highlight below shrinks with the
    // height, (112 - 20) / 3 being about 31, and needs h above 20.
    c.outlined_round_rect(4, 4, w - 8, h - 8, 16, fill, 3);
    c.round_rect(12, 10, w - 24, (h - 20) / 3, 10, shade(fill, 0.18));
}

void add_panel_buttons(std::vector<Art>& art)
{
    add(art, "s_b_mode", 320, 112, 160, 56, 1, [](Canvas& c, int) { panel(c, 320, 112, red); });
    add(art, "s_b_intro_mode", 176, 144, 88, 72, 1, [](Canvas& c, int) {
        panel(c, 176, 144, dark_red);
        c.outlined_circle(88, 50, 28, pale);
        c.outlined_polygon({{78, 34}, {104, 50}, {78, 66}}, red);
    });
    // The get button's crystal and word are drawn over it by the button.
    add(art, "s_b_shop_money_2", 144, 64, 72, 32, 1,
        [](Canvas& c, int) { panel(c, 144, 64, gold_ui); });
    add(art, "s_b_cc_by", 144, 48, 72, 24, 1, [](Canvas& c, int) {
        panel(c, 144, 48, dark_red);
        c.outlined_circle(40, 24, 14, pale);
        c.outlined_circle(72, 24, 14, pale);
        c.outlined_circle(104, 24, 14, gold_ui);
    });
    add(art, "s_b_more_games", 144, 64, 72, 32, 1, [](Canvas& c, int) {
        panel(c, 144, 64, dark_red);
        for (int i = 0; i < 3; ++i)
            c.outlined_round_rect(30 + i * 30, 18, 24, 28, 5, i == 1 ? gold_ui : pale);
    });
    add(art, "s_b_skip", 192, 64, 96, 32, 1, [](Canvas& c, int) {
        panel(c, 192, 64, dark_red);
        c.outlined_polygon({{70, 16}, {96, 32}, {70, 48}}, pale);
        c.outlined_polygon({{98, 16}, {124, 32}, {98, 48}}, pale);
    });
}

// A mode card: a wide panel with its emblem at the left, the label goes on the right.
void card(Canvas& c, Color fill)
{
    c.outlined_polygon({{16, 10}, {552, 0}, {544, 196}, {0, 190}}, fill, 4);
    c.polygon({{24, 16}, {544, 8}, {542, 60}, {20, 66}}, shade(fill, 0.15));
    // The emblems in add_cards are laid out around this disc's centre and stay within its radius
    // of 70.
    c.outlined_circle(110, 100, 70, shade(fill, -0.3), 3);
}

void add_cards(std::vector<Art>& art)
{
    add(art, "s_mode_stage", 560, 200, 280, 100, 1, [](Canvas& c, int) {
        card(c, red);
        c.outlined_polygon({{70, 140}, {100, 60}, {120, 100}, {140, 76}, {160, 140}}, pale);
        c.outlined_line(100, 60, 100, 36, 4, pale);
        c.outlined_polygon({{100, 36}, {124, 44}, {100, 52}}, gold_ui);
    });
    add(art, "s_mode_challenge", 560, 200, 280, 100, 1, [](Canvas& c, int) {
        card(c, blue);
        c.outlined_polygon({{80, 52}, {140, 52}, {132, 100}, {110, 118}, {88, 100}}, gold_ui);
        c.outlined_round_rect(100, 116, 20, 18, 3, gold_ui);
        c.outlined_round_rect(84, 134, 52, 12, 3, pale);
    });
}

} // namespace

void add_menu_art(std::vector<Art>& art)
{
    add(art, "s_ui_game_logo", 640, 320, 320, 160, 1, [](Canvas& c, int) { logo(c); });
    // logo_2 takes the canvas and the frame number itself, so it is passed without a lambda.
    add(art, "s_ui_game_logo_2", 640, 320, 320, 160, 4, logo_2);
    add_round_buttons(art);
    add_panel_buttons(art);
    add_cards(art);
    add(art, "s_ui_bar", 64, 32, 32, 16, 2, [](Canvas& c, int frame) {
        // Frame 1 is the gold state and alone gets the highlight; frame 0 is a shaded pale.
        c.outlined_round_rect(4, 4, 56, 24, 6, frame == 1 ? gold_ui : shade(pale, -0.55), 3);
        if (frame == 1)
            c.round_rect(10, 8, 44, 6, 3, shade(gold_ui, 0.3));
    });
}

} // namespace qx3
