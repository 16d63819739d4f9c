/*
 * Converts packed colours to and from hue, saturation and value, and blends two colours channel by
 * channel. Both directions treat hue as a place on a circle of six sectors, and the results are
 * rounded to whole channels, so a round trip can shift a colour slightly.
 */
#include "engine/color.h"

#include "engine/maths.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

Color make_color_hsv(double h, double s, double v)
{
    // A hue of 85 becomes 2, the start of sector 2, which at full saturation and value gives pure
    // green. A hue of 255 becomes 6, which the remainder below brings back to sector 0.
    h = clamp(h, 0, 255) / 255 * 6;
    s = clamp(s, 0, 255) / 255;
    v = clamp(v, 0, 255);
    const double sector = std::floor(h);
    const double f = h - sector;
    // Within a sector p is the lowest channel, q falls from v towards p and t rises from p towards
    // v.
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (static_cast<int>(sector) % 6) {
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    case 5:
        r = v, g = p, b = q;
        break;
    default:
        break;
    }
    auto whole = [](double x) { return static_cast<int>(std::lround(x)); };
    return make_color_rgb(whole(r), whole(g), whole(b));
}

namespace {

struct Spread {
    int high, low;
};

Spread spread(Color c)
{
    const int r = color_get_red(c), g = color_get_green(c), b = color_get_blue(c);
    return {std::max({r, g, b}), std::min({r, g, b})};
}

} // namespace

double color_get_hue(Color c)
{
    const auto [high, low] = spread(c);
    // Greys have no hue, and going on would divide by zero.
    if (high == low)
        return 0;
    const double r = color_get_red(c), g = color_get_green(c), b = color_get_blue(c);
    const double d = high - low;
    double sector = 0;
    if (high == color_get_red(c))
        sector = (g - b) / d;
    else if (high == color_get_green(c))
        sector = 2 + (b - r) / d;
    else
        sector = 4 + (r - g) / d;
    // Reds that lean to blue come out negative: (255, 0, 128) gives about -0.5, which wraps to 5.5
    // and a hue near 234.
    if (sector < 0)
        sector += 6;
    return sector / 6 * 255;
}

double color_get_saturation(Color c)
{
    const auto [high, low] = spread(c);
    // Black would otherwise divide by zero.
    return high == 0 ? 0 : 255.0 * (high - low) / high;
}

double color_get_value(Color c)
{
    return spread(c).high;
}

Color color_multiply(Color a, Color b)
{
    // Adding 127 rounds to the nearest whole number, and scaling by 255 leaves a channel
    // unchanged.
    auto scaled = [](int x, int y) { return (x * y + 127) / 255; };
    return make_color_rgb(scaled(color_get_red(a), color_get_red(b)),
                          scaled(color_get_green(a), color_get_green(b)),
                          scaled(color_get_blue(a), color_get_blue(b)));
}

Color merge_color(Color a, Color b, double t)
{
    t = clamp(t, 0, 1);
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return make_color_rgb(mix(color_get_red(a), color_get_red(b)),
                          mix(color_get_green(a), color_get_green(b)),
                          mix(color_get_blue(a), color_get_blue(b)));
}

} // namespace qx3
