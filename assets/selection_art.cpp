/*
 * Draws the buttons, card, medals and map node of the selection screens and adds them to the
 * catalogue. Two shared bases, a wide plate and a round disc, are painted first and the mark of
 * each button goes on top, so the order of calls in a painter decides what covers what. Pictures
 * with several states choose by frame number; the others drop it in a lambda.
 */
#include "assets/selection_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

constexpr Color pale = 0xF0E8E0, dark = 0x201818, green = 0x40B050, grey = 0x808080, red = 0x2828C8,
                medal_gold = 0x30C8F8, medal_silver = 0xC8C8C8, medal_bronze = 0x3070C0;

// The plate stays 4 pixels inside the picture, so w and h must be the size the picture is
// registered with. The lighter band takes a third of the height less 20: 36 pixels on a plate 128
// high.
void wide_button(Canvas& c, double w, double h, Color fill)
{
    c.outlined_round_rect(4, 4, w - 8, h - 8, 20, fill, 3);
    c.round_rect(14, 10, w - 28, (h - 20) / 3, 12, shade(fill, 0.2));
}

// The lighter inner disc sits 3 pixels above the centre and is 10 smaller in radius, leaving a
// wider rim below. The size must exceed 28 for that disc to have a radius.
void round_button(Canvas& c, double size, Color fill)
{
    const double r = size / 2;
    c.outlined_circle(r, r, r - 4, fill, 3);
    c.circle(r, r - 3, r - 14, shade(fill, 0.12));
}

// Frame 0 the open button, 1 the locked one, 2 the padlock drawn over it.
void play_button(Canvas& c, int frame)
{
    if (frame < 2) {
        wide_button(c, 256, 128, frame == 0 ? green : grey);
        return;
    }
    // The shackle's legs run down to y 64 and the body starts at y 60, so the body, drawn
    // afterwards, hides their ends. This frame has no plate under it.
    c.outlined_line(108, 64, 108, 44, 9, pale);
    c.outlined_line(148, 64, 148, 44, 9, pale);
    c.outlined_line(108, 40, 148, 40, 9, pale);
    c.outlined_round_rect(92, 60, 72, 52, 10, medal_gold, 3);
    c.circle(128, 84, 8, dark);
}

void arrow(Canvas& c, int frame)
{
    round_button(c, 96, red);
    // The sign mirrors the triangle about x = 48: frame 0 has its tip at x 30 and its base at 60,
    // pointing left, and frame 1 has them at 66 and 36.
    const double s = frame == 0 ? -1 : 1;
    c.outlined_polygon({{48 + 18 * s, 48}, {48 - 12 * s, 24}, {48 - 12 * s, 72}}, pale, 3);
}

// A pale card, tinted by its owner: a frame, a window for the picture and a foot band.
void card(Canvas& c)
{
    c.outlined_round_rect(6, 6, 348, 468, 28, pale, 4);
    c.round_rect(22, 22, 316, 40, 16, shade(pale, 0.3));
    c.round_rect(22, 400, 316, 56, 16, shade(pale, -0.25));
}

// Gold, silver and bronze; frame 3 the empty place of a medal not won.
void medal(Canvas& c, int frame)
{
    // The frame indexes this table directly, so it must be 0 to 3, which the four registered
    // frames keep to.
    const Color tones[] = {medal_gold, medal_silver, medal_bronze, grey};
    const Color t = tones[frame];
    c.outlined_polygon({{30, 4}, {44, 4}, {52, 36}, {38, 36}}, red, 2);
    c.outlined_polygon({{66, 4}, {52, 4}, {44, 36}, {58, 36}}, red, 2);
    // Drawn after the ribbons to cover their lower ends. Its centre (48, 60) is also the picture's
    // origin, so a medal is placed by its disc and not by the middle of its canvas.
    c.outlined_circle(48, 60, 30, t, 3);
    c.circle(48, 60, 20, shade(t, frame == 3 ? -0.2 : 0.25));
    if (frame < 3)
        c.outlined_polygon({{48, 46},
                            {53, 56},
                            {64, 57},
                            {56, 64},
                            {58, 75},
                            {48, 69},
                            {38, 75},
                            {40, 64},
                            {32, 57},
                            {43, 56}},
                           t, 1.5);
}

void shine(Canvas& c)
{
    constexpr int rays = 12;
    // Twelve rays stand 30 degrees apart, each 0.2 radians or about 11 degrees wide, so clear gaps
    // remain between them.
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * std::numbers::pi / rays;
        c.polygon({{64, 64},
                   {64 + 62 * std::cos(a - 0.1), 64 + 62 * std::sin(a - 0.1)},
                   {64 + 62 * std::cos(a + 0.1), 64 + 62 * std::sin(a + 0.1)}},
                  medal_gold, 0.5);
    }
}

void eye(Canvas& c)
{
    round_button(c, 96, red);
    c.outlined_ellipse(48, 48, 28, 16, pale, 3);
    c.outlined_circle(48, 48, 9, dark, 2);
}

void podium(Canvas& c)
{
    // The three steps differ in height but all end at y 74, with the middle one the tallest.
    round_button(c, 96, red);
    c.outlined_round_rect(20, 52, 18, 22, 2, pale);
    c.outlined_round_rect(39, 36, 18, 38, 2, medal_gold);
    c.outlined_round_rect(58, 46, 18, 28, 2, pale);
}

void hero_head(Canvas& c)
{
    round_button(c, 96, red);
    c.outlined_circle(48, 42, 18, pale, 3);
    c.outlined_round_rect(26, 60, 44, 16, 8, pale, 3);
    c.circle(42, 40, 3, dark);
    c.circle(54, 40, 3, dark);
}

void node(Canvas& c)
{
    c.outlined_circle(28, 28, 24, c_white, 3);
    c.circle(28, 25, 15, shade(c_white, -0.08));
}

} // namespace

void add_selection_art(std::vector<Art>& art)
{
    add(art, "s_b_play", 256, 128, 128, 64, 3, play_button);
    add(art, "s_b_next", 256, 128, 128, 64, 1,
        [](Canvas& c, int) { wide_button(c, 256, 128, green); });
    add(art, "s_b_arrow", 96, 96, 48, 48, 2, arrow);
    add(art, "s_b_challenge", 360, 480, 180, 240, 1, [](Canvas& c, int) { card(c); });
    add(art, "s_ui_medal", 96, 96, 48, 60, 4, medal);
    add(art, "s_ui_medal_effect", 128, 128, 64, 64, 1, [](Canvas& c, int) { shine(c); });
    add(art, "s_b_preview", 96, 96, 48, 48, 1, [](Canvas& c, int) { eye(c); });
    add(art, "s_b_unlock_challenge", 224, 96, 112, 48, 1,
        [](Canvas& c, int) { wide_button(c, 224, 96, medal_bronze); });
    add(art, "s_b_leader", 96, 96, 48, 48, 1, [](Canvas& c, int) { podium(c); });
    add(art, "s_b_shop_actor", 96, 96, 48, 48, 1, [](Canvas& c, int) { hero_head(c); });
    add(art, "s_ui_stage_node", 56, 56, 28, 28, 1, [](Canvas& c, int) { node(c); });
}

} // namespace qx3
