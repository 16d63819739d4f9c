/*
 * Paints the language flags as one strip of 13 frames. add_flag_art registers the strip with
 * paint_flag as its painter, and paint_flag picks a flag by frame number, either through bands for
 * plain tricolours or through a painter of its own. Each painter covers the whole cloth and lays
 * details over it, so the order of its calls matters. The ink frame goes on last and hides the
 * outer 3 pixels of the flag.
 */
#include "assets/flag_art.h"

#include "assets/canvas.h"
#include "engine/color.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

// The painters place many details by literal coordinates that assume this size, such as the centre
// at (48, 32), so changing it means moving those too.
constexpr int flag_w = 96, flag_h = 64;
constexpr double edge = 3;

constexpr Color white = make_color_rgb(250, 250, 250), red = make_color_rgb(210, 30, 45),
                blue = make_color_rgb(20, 50, 140), green = make_color_rgb(0, 140, 70),
                yellow = make_color_rgb(250, 205, 0), black = make_color_rgb(20, 20, 20);

// Bands of equal share across (vertical) or down (horizontal) the flag.
void bands(Canvas& c, std::initializer_list<Color> colors, bool vertical)
{
    // Each band is a pixel longer than its share and the next one paints over the excess. Across
    // 64 pixels the second of three bands starts at 21.33; without the overlap, row 21 would get
    // coverage 0.25 and then 0.75, leaving an empty pixel only 0.81 opaque. The last band's excess
    // is clipped by the canvas.
    const double n = static_cast<double>(colors.size());
    double at = 0;
    for (Color color : colors) {
        if (vertical)
            c.rect(at * flag_w / n, 0, flag_w / n + 1, flag_h, color);
        else
            c.rect(0, at * flag_h / n, flag_w, flag_h / n + 1, color);
        ++at;
    }
}

void star(Canvas& c, double cx, double cy, double r, double turn, Color color)
{
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Angles here are in radians, unlike the degrees used in the canvas. The quarter turn
        // taken off makes a star with turn 0 point up, and a positive turn rotates it clockwise
        // since y grows downwards.
        const double a = turn + i * std::numbers::pi / 5 - std::numbers::pi / 2;
        // Even points are the five tips and odd points the notches between them, at 0.4 of the
        // radius.
        const double d = i % 2 == 0 ? r : r * 0.4;
        points.push_back({cx + std::cos(a) * d, cy + std::sin(a) * d});
    }
    c.polygon(points, color);
}

void united_kingdom(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, blue);
    c.line(0, 0, flag_w, flag_h, 12, white);
    c.line(flag_w, 0, 0, flag_h, 12, white);
    c.line(0, 0, flag_w, flag_h, 4, red);
    c.line(flag_w, 0, 0, flag_h, 4, red);
    // The upright cross must follow the diagonals to cover their meeting point. White 20 wide
    // under red 12 wide leaves a 4 pixel white border on either side.
    c.rect(flag_w / 2.0 - 10, 0, 20, flag_h, white);
    c.rect(0, flag_h / 2.0 - 10, flag_w, 20, white);
    c.rect(flag_w / 2.0 - 6, 0, 12, flag_h, red);
    c.rect(0, flag_h / 2.0 - 6, flag_w, 12, red);
}

void united_states(Canvas& c)
{
    for (int i = 0; i < 13; ++i)
        c.rect(0, i * flag_h / 13.0, flag_w, flag_h / 13.0 + 1, i % 2 == 0 ? red : white);
    // Seven of the thirteen stripes deep, about 34.5 pixels, so the blue ends exactly where a
    // stripe does. The rightmost dots reach 6 + 30 + 3.5 + 1.6 = 41.1, just inside its width of
    // 42.
    c.rect(0, 0, 42, flag_h * 7 / 13.0, blue);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            c.circle(6 + col * 7.5 + (row % 2) * 3.5, 5 + row * 7.5, 1.6, white);
}

void turkey(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, red);
    c.circle(36, 32, 16, white);
    // The red disc cuts the white one into a crescent: 7 pixels thick on the left, from 20 to 27,
    // and open on the right, where red reaches 53 and white only 52.
    c.circle(40, 32, 13, red);
    // A further quarter turn back points one tip left, into the crescent's opening.
    star(c, 58, 32, 8, -std::numbers::pi / 2, white);
}

void spain(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, red);
    c.rect(0, flag_h / 4.0, flag_w, flag_h / 2.0, yellow);
}

void brazil(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, green);
    c.polygon({{48, 6}, {88, 32}, {48, 58}, {8, 32}}, yellow);
    c.circle(48, 32, 14, blue);
    c.line(35, 28, 61, 34, 3, white);
}

void portugal(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, red);
    c.rect(0, 0, flag_w * 0.4, flag_h, green);
    c.circle(flag_w * 0.4, 32, 11, yellow);
    c.circle(flag_w * 0.4, 32, 6, red);
}

void korea(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, white);
    c.circle(48, 32, 14, blue);
    c.polygon({{34, 32}, {36, 24}, {42, 19}, {48, 18}, {54, 19}, {60, 24}, {62, 32}}, red);
    // The small discs bend the straight divide into an S: red dips below it on the left and blue
    // rises above it on the right. They must come after the red upper half.
    c.circle(41, 32, 7, red);
    c.circle(55, 32, 7, blue);
    // The four trigrams in the corners, each three bars at a slant.
    struct Trigram {
        double x, y, slant;
    };
    for (const Trigram t : {Trigram{18, 14, 1}, {78, 14, -1}, {18, 50, -1}, {78, 50, 1}})
        for (int bar = -1; bar <= 1; ++bar)
            c.line(t.x - 7 + bar * 3 * t.slant, t.y - 5 + bar * 3, t.x + 7 + bar * 3 * t.slant,
                   t.y + 5 + bar * 3, 2, black);
}

void japan(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, white);
    c.circle(48, 32, 17, red);
}

void china(Canvas& c)
{
    c.rect(0, 0, flag_w, flag_h, red);
    star(c, 18, 18, 10, 0, yellow);
    star(c, 34, 7, 3.5, 0.4, yellow);
    star(c, 40, 14, 3.5, 0.8, yellow);
    star(c, 40, 23, 3.5, 0, yellow);
    star(c, 34, 30, 3.5, 0.4, yellow);
}

// The language ids in order: English, English for the United States, Russian, Italian,
// German, French, Turkish, Spanish, Brazilian Portuguese, Portuguese, Korean, Japanese and
// Chinese.
void paint_flag(Canvas& c, int frame)
{
    switch (frame) {
    case 0:
        united_kingdom(c);
        break;
    case 1:
        united_states(c);
        break;
    case 2:
        bands(c, {white, blue, red}, false);
        break;
    case 3:
        bands(c, {green, white, red}, true);
        break;
    case 4:
        bands(c, {black, red, yellow}, false);
        break;
    case 5:
        bands(c, {blue, white, red}, true);
        break;
    case 6:
        turkey(c);
        break;
    case 7:
        spain(c);
        break;
    case 8:
        brazil(c);
        break;
    case 9:
        portugal(c);
        break;
    case 10:
        korea(c);
        break;
    case 11:
        japan(c);
        break;
    // Frame 12 lands here, and so would any number without a case of its own.
    default:
        china(c);
        break;
    }
    // The house outline, as a frame round the cloth.
    c.rect(0, 0, flag_w, edge, ink);
    c.rect(0, flag_h - edge, flag_w, edge, ink);
    c.rect(0, 0, edge, flag_h, ink);
    c.rect(flag_w - edge, 0, edge, flag_h, ink);
}

} // namespace

void add_flag_art(std::vector<Art>& art)
{
    // The count of 13 has to match the frames paint_flag tells apart, 0 to 12. A new language
    // needs both a higher count and its own case, or its frame repeats the last flag.
    art.push_back({{"s_flag", flag_w, flag_h, flag_w / 2.0, flag_h / 2.0, 13, {}}, paint_flag});
}

} // namespace qx3
