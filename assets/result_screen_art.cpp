#include "assets/result_screen_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

constexpr Color pale = 0xF0E8E0, teal = 0x90A030, grey = 0x808080, film = 0x303048,
                medal_gold = 0x30C8F8, medal_silver = 0xC8C8C8, medal_bronze = 0x3070C0;

// Frame 0 the open plate, 1 the locked one.
void respawn_plate(Canvas& c, int frame)
{
    const Color fill = frame == 0 ? teal : grey;
    c.outlined_round_rect(4, 4, 248, 120, 20, fill, 3);
    c.round_rect(14, 10, 228, 33, 12, shade(fill, 0.2));
}

// A screen with a play mark and sprocket holes: a video.
void video_mark(Canvas& c)
{
    c.outlined_round_rect(10, 22, 76, 52, 8, film, 3);
    for (int i = 0; i < 5; ++i) {
        c.rect(18 + 14 * i, 27, 7, 5, pale);
        c.rect(18 + 14 * i, 64, 7, 5, pale);
    }
    c.outlined_polygon({{40, 36}, {62, 48}, {40, 60}}, pale, 2.5);
}

// The letters N, E and W drawn as strokes from (x, y), each `w` wide and `h` high.
void word_new(Canvas& c, double x, double y, double w, double h)
{
    constexpr double stroke = 7;
    c.outlined_line(x, y + h, x, y, stroke, pale, 2);
    c.outlined_line(x, y, x + w, y + h, stroke, pale, 2);
    c.outlined_line(x + w, y + h, x + w, y, stroke, pale, 2);
    const double e = x + w + 14;
    c.outlined_line(e, y, e, y + h, stroke, pale, 2);
    for (const double at : {y, y + h / 2, y + h})
        c.outlined_line(e, at, e + w * 0.8, at, stroke, pale, 2);
    const double v = e + w * 0.8 + 14;
    c.outlined_line(v, y, v + w * 0.3, y + h, stroke, pale, 2);
    c.outlined_line(v + w * 0.3, y + h, v + w * 0.6, y + h / 2, stroke, pale, 2);
    c.outlined_line(v + w * 0.6, y + h / 2, v + w * 0.9, y + h, stroke, pale, 2);
    c.outlined_line(v + w * 0.9, y + h, v + w * 1.2, y, stroke, pale, 2);
}

// A rosette in the medal's colour with "NEW" across it; frame 3 for no medal.
void new_badge(Canvas& c, int frame)
{
    const Color tones[] = {medal_gold, medal_silver, medal_bronze, grey};
    const Color t = tones[frame];
    constexpr int points = 14;
    std::vector<Point> star;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = std::numbers::pi * i / points;
        const double r = i % 2 == 0 ? 40 : 32;
        star.push_back({80 + 1.8 * r * std::cos(a), 40 + r * std::sin(a)});
    }
    c.outlined_polygon(star, t, 3);
    c.ellipse(80, 40, 56, 24, shade(t, -0.3));
    word_new(c, 30, 28, 24, 24);
}

} // namespace

void add_result_screen_art(std::vector<Art>& art)
{
    add(art, "s_b_respawn", 256, 128, 128, 64, 2, respawn_plate);
    add(art, "s_b_respawn_ads", 96, 96, 48, 48, 1, [](Canvas& c, int) { video_mark(c); });
    add(art, "s_ui_new", 160, 80, 80, 40, 4, new_badge);
}

} // namespace qx3
