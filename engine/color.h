#pragma once
// Colours as the game writes them: 24-bit whole numbers with red in the low byte and blue in
// the high byte, and the hue, saturation and value that the game mixes them by, each on a
// 0 to 255 scale.

#include "engine/instance.h"

namespace qx3 {

inline constexpr Color c_black = 0;
inline constexpr Color c_red = 0x0000FF;
inline constexpr Color c_green = 0x00FF00;
inline constexpr Color c_blue = 0xFF0000;

constexpr Color make_color_rgb(int r, int g, int b)
{
    auto byte = [](int v) { return static_cast<Color>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}
constexpr int color_get_red(Color c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int color_get_green(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int color_get_blue(Color c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// Hue, saturation and value each from 0 to 255; a hue of 255 comes round to red again.
Color make_color_hsv(double h, double s, double v);
double color_get_hue(Color c);
double color_get_saturation(Color c);
double color_get_value(Color c);

// Each channel of a scaled by the same channel of b, as a tint colours a picture.
Color color_multiply(Color a, Color b);

// The colour a fraction t of the way from a to b, channel by channel.
Color merge_color(Color a, Color b, double t);

} // namespace qx3
