#include "assets/theme_art.h"

#include "assets/palette.h"
#include "engine/color.h"
#include "engine/maths.h"

#include <array>
#include <cmath>

namespace qx3 {
namespace {

constexpr int sky_w = 480, sky_h = 270;

struct Sky {
    const char* name;
    Color top, bottom;
    Color far, near; // the two rows of hills or trees
};

// Colours are blue-green-red, as every colour of the game.
constexpr std::array skies{
    Sky{"s_sky_green", 0xE8B070, 0xF0E0B8, 0x98B890, 0x609868},
    Sky{"s_sky_jungle", 0x90B078, 0xC0D8B0, 0x487848, 0x2C5430},
    Sky{"s_sky_night", 0x502818, 0x905838, 0x603828, 0x402018},
    Sky{"s_sky_evening", 0x905878, 0x60A0F0, 0x604870, 0x403050},
    Sky{"s_sky_desert", 0xE0C090, 0x90D8F0, 0x70B8E0, 0x5898C8},
    Sky{"s_sky_white", 0xE8E8E8, 0xFFFFFF, 0xC8C8C8, 0xA8A8A8},
};

Color mix(Color a, Color b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return make_color_rgb(ch(color_get_red(a), color_get_red(b)),
                          ch(color_get_green(a), color_get_green(b)),
                          ch(color_get_blue(a), color_get_blue(b)));
}

// A row of rounded hills whose crests rise and fall with the frame.
void hills(Canvas& c, double base, double height, double period, double phase, Color colour)
{
    std::vector<Point> edge{{0, sky_h}};
    for (int x = 0; x <= sky_w; x += 8) {
        const double t = (x + phase) / period;
        edge.push_back({double(x), base - height * (0.6 + 0.4 * std::sin(t) * std::cos(t * 0.37))});
    }
    edge.push_back({sky_w, sky_h});
    c.outlined_polygon(edge, colour, 1.5);
}

void sky(Canvas& c, int frame, const Sky& s)
{
    constexpr int bands = 27;
    for (int k = 0; k < bands; ++k)
        c.rect(0, k * 10, sky_w, 10, mix(s.top, s.bottom, k / double(bands - 1)));
    const double phase = frame * 170;
    if (s.name == std::string_view("s_sky_night")) {
        for (int k = 0; k < 40; ++k)
            c.circle((k * 97 + frame * 31) % sky_w, (k * 53) % 150 + 6, k % 3 ? 1 : 1.8, 0xF0F8FF);
        c.outlined_circle(380 - frame * 120, 60, 22, 0xC0F0F8, 2);
    } else if (s.name == std::string_view("s_sky_evening")) {
        c.circle(140 + frame * 180, 190, 40, 0x60C8F8);
    } else {
        for (int k = 0; k < 4; ++k) {
            const double x = std::fmod(k * 137 + phase, sky_w + 80) - 40, y = 40 + (k % 2) * 36;
            c.ellipse(x, y, 38, 12, 0xFFFFFF, 0.7);
            c.ellipse(x + 18, y - 8, 20, 10, 0xFFFFFF, 0.7);
        }
    }
    hills(c, 200, 60, 40, phase, s.far);
    hills(c, 240, 40, 26, phase * 1.7, s.near);
}

// The ground strip: a light mist low in the picture, so that scaled up it lies over the
// room's floor and leaves the play above it clear.
void ground(Canvas& c)
{
    std::vector<Point> crest{{0, 32}};
    for (int x = 0; x <= 64; x += 4)
        crest.push_back({double(x), 23 + 1.5 * std::sin(x / 64.0 * 2 * pi) + std::sin(x / 8.0)});
    crest.push_back({64, 32});
    c.polygon(crest, 0xFFFFFF, 0.7);
    c.rect(0, 27, 64, 5, 0xFFFFFF);
}

// Which sides of a wall tile face the open air, one bit each.
enum Side { top = 1, bottom = 2, left = 4, right = 8 };

// The sides each frame of a wall tileset leaves open. Frames 2 to 4 are the same solid
// inside, 9 and 10 the same top, 13 and 14 the same thin ledge, so a room's tiles can swap
// among them; frame 7, open all round, looks the same turned a quarter.
constexpr std::array<int, 20> wall_sides{top | left,
                                         0,
                                         0,
                                         0,
                                         left,
                                         right,
                                         top | bottom | left | right,
                                         bottom,
                                         top,
                                         top,
                                         top | right,
                                         bottom | left,
                                         top | bottom,
                                         top | bottom,
                                         bottom | right,
                                         left | right,
                                         top | left | right,
                                         bottom | left | right,
                                         top | bottom | left,
                                         top | bottom | right};

void wall_tile(Canvas& c, int frame, Color base)
{
    const int open = wall_sides[static_cast<size_t>(frame)];
    const double l = open & left ? 2 : 0, r = open & right ? 46 : 48;
    const double t = open & top ? 2 : 0, b = open & bottom ? 46 : 48;
    c.rect(l, t, r - l, b - t, ink);
    c.rect(l + (open & left ? 2.5 : 0), t + (open & top ? 2.5 : 0),
           r - l - (open & left ? 2.5 : 0) - (open & right ? 2.5 : 0),
           b - t - (open & top ? 2.5 : 0) - (open & bottom ? 2.5 : 0), base);
    if (open & top)
        c.rect(l + 2.5, 4.5, r - l - 5, 6, shade(base, 0.3));
    if (open & bottom)
        c.rect(l + 2.5, 38, r - l - 5, 6, shade(base, -0.25));
    const double a = 10 + (frame * 13) % 26;
    c.line(a, 18, a + 6, 28, 2, shade(base, -0.35));
    c.circle(38 - (frame * 7) % 24, 34 - (frame % 3) * 6, 2.5, shade(base, -0.2));
}

// The back wall behind the play field: darker stone, a few frames with a window or a root.
void back_tile(Canvas& c, int frame, Color base)
{
    const Color dark = shade(base, -0.45);
    c.rect(0, 0, 48, 48, dark);
    c.line(0, 24, 48, 24, 1.5, shade(dark, -0.3));
    c.line(24 * (frame % 2), 0, 24 * (frame % 2), 24, 1.5, shade(dark, -0.3));
    c.line(12 + 24 * (frame % 2), 24, 12 + 24 * (frame % 2), 48, 1.5, shade(dark, -0.3));
    if (frame == 6)
        c.outlined_round_rect(14, 8, 20, 30, 8, shade(dark, -0.5), 2);
    if (frame == 7)
        c.outlined_line(8, 4, 30, 44, 3, shade(leaf, -0.4), 1.5);
}

// The border: a band of trim along a wall's underside.
void border_tile(Canvas& c, int frame, Color base)
{
    c.outlined_round_rect(2, 34, 44, 12, 4, base, 2);
    for (int k = 0; k < 3; ++k)
        c.circle(10 + k * 14, 40, frame == 2 ? 2.5 : 1.8, shade(base, -0.35));
}

// Grass growing up from the floor below the cell: a fringe, and (frames 4 and 6) a round
// tuft or a flower, which look the same turned or mirrored.
void grass_tile(Canvas& c, int frame, Color base)
{
    if (frame == 4 || frame == 6) {
        c.outlined_circle(24, 38, 8, shade(base, 0.15), 1.5);
        c.outlined_circle(24, 38, 3.5, frame == 4 ? 0x80D8F8 : 0xB080F0, 1.5);
        return;
    }
    for (int k = 0; k < 6; ++k)
        c.outlined_polygon(
            {{k * 8.0 + 1, 48}, {k * 8.0 + 4, 36.0 - (k + frame) % 3 * 4}, {k * 8.0 + 7, 48}},
            shade(base, (k % 2) * -0.15), 1.5);
}

// Grass hanging under a wall's edge.
void hanging_grass_tile(Canvas& c, int frame, Color base)
{
    for (int k = 0; k < 5; ++k)
        c.outlined_line(6 + k * 9, 0, 6 + k * 9 + (frame - 1) * 2, 10 + (k * 7 + frame) % 10, 3,
                        base, 1.5);
}

struct Tileset {
    const char* layer;
    const char* owner;
    Color base;
};

// Every theme's own sets; a theme sharing another's set is mapped in theme_tileset.
constexpr std::array tilesets{
    Tileset{"wall", "green", 0x6898A0},       Tileset{"wall", "jungle", 0x507C70},
    Tileset{"wall", "night", 0x806058},       Tileset{"wall", "evening", 0x705878},
    Tileset{"wall", "dragon", 0x384880},      Tileset{"wall", "desert", 0x60A8D0},
    Tileset{"wall", "day", 0x8898A0},         Tileset{"wall_b48", "night", 0x806058},
    Tileset{"wall_b48", "evening", 0x705878}, Tileset{"wall_b48", "dragon", 0x384880},
    Tileset{"wall_b48", "desert", 0x60A8D0},  Tileset{"wall_b48", "day", 0x8898A0},
    Tileset{"border", "green", 0x487898},     Tileset{"border", "night", 0xA07050},
    Tileset{"border", "evening", 0x805890},   Tileset{"border", "dragon", 0x3050A0},
    Tileset{"border", "desert", 0x4888B8},    Tileset{"border", "day", 0x6880A0},
    Tileset{"grass_3", "green", 0x40A060},    Tileset{"grass_3", "night", 0x906040},
    Tileset{"grass_3", "evening", 0x508070},  Tileset{"grass_3", "dragon", 0x406080},
    Tileset{"grass_3", "day", 0x40A0A0},      Tileset{"grass_3", "gray", 0x708070},
    Tileset{"grass_2", "jungle", 0x308840},   Tileset{"grass_2", "night", 0x806838},
    Tileset{"grass_2", "evening", 0x589868},  Tileset{"grass_2", "dragon", 0x407090},
    Tileset{"grass_2", "desert", 0x48A8C0},   Tileset{"grass_2", "day", 0x40B070},
    Tileset{"grass_2", "gray", 0x789078},
};

void add_tilesets(std::vector<Art>& art)
{
    for (const Tileset& t : tilesets) {
        const std::string layer = t.layer, owner = t.owner;
        const Color base = t.base;
        if (layer == "wall") {
            for (const char* size : {"wall_f48", "wall_f96"})
                add(art, theme_tileset(size, owner), 48, 48, 0, 0, 20,
                    [base](Canvas& c, int f) { wall_tile(c, f, base); });
            continue;
        }
        Paint paint = [base](Canvas& c, int f) { back_tile(c, f, base); };
        if (layer == "border")
            paint = [base](Canvas& c, int f) { border_tile(c, f, base); };
        if (layer == "grass_2")
            paint = [base](Canvas& c, int f) { grass_tile(c, f, base); };
        if (layer == "grass_3")
            paint = [base](Canvas& c, int f) { hanging_grass_tile(c, f, base); };
        add(art, theme_tileset(layer, owner), 48, 48, 0, 0, 8, paint);
    }
}

// Plants are painted pale so that their layer's tint gives them the theme's colour.
void add_dressing(std::vector<Art>& art)
{
    add(art, "s_green_1", 64, 64, 32, 64, 3, [](Canvas& c, int f) {
        for (int k = -1; k <= 1; ++k)
            c.outlined_ellipse(32 + k * (12 + f * 2), 40 - std::abs(k) * 6 - f * 4, 10, 22,
                               shade(0xE0E0E0, k * 0.05), 2);
        c.outlined_round_rect(29, 48, 6, 16, 2, 0xC8C8C8, 2);
    });
    add(art, "s_mushroom_1", 48, 48, 24, 48, 3, [](Canvas& c, int f) {
        c.outlined_round_rect(19, 24, 10, 24, 4, 0xF0F0F0, 2);
        c.outlined_ellipse(24, 22, 16 + f * 2, 10, 0x4848D8, 2);
        c.circle(18, 19, 2.5, 0xFFFFFF);
        c.circle(28, 20, 2, 0xFFFFFF);
    });
    add(art, "s_egg_1", 32, 40, 16, 40, 2, [](Canvas& c, int f) {
        c.outlined_ellipse(16, 22, 11, 16, f ? 0xD0E8F0 : 0xE8E0D0, 2);
        c.circle(12, 16, 2, shade(0xE0E0E0, -0.3));
        c.circle(19, 26, 2.5, shade(0xE0E0E0, -0.3));
    });
    add(art, "s_grass_1", 48, 48, 24, 48, 3, [](Canvas& c, int f) {
        for (int k = 0; k < 5; ++k) {
            const double x = 8 + k * 8, lean = (k - 2) * (3 + f);
            c.outlined_polygon({{x - 4, 48}, {x + lean, 12.0 + (k + f) % 3 * 8}, {x + 4, 48}},
                               shade(0xE8E8E8, (k % 2) * -0.1), 1.5);
        }
    });
    // Vines hang downward from their top: their length runs along y.
    for (int n = 1; n <= 3; ++n)
        add(art, "s_liana_" + std::to_string(n), 16, 96, 8, 0, 3, [n](Canvas& c, int f) {
            c.line(8, 0, 8, 96, 2, shade(0xD0D0D0, -0.3));
            for (int k = 0; k < 6; ++k)
                c.outlined_ellipse(8 + ((k + f) % 2) * 2 - 1, 8 + k * 16, 5, 9,
                                   shade(0xE8E8E8, 0.04 * n - 0.08), 1.5);
        });
    // Carvings in the stone: a shell, a bone, a rune; drawn dark so any stone takes them.
    add(art, "ts_tatoo_64", 48, 48, 0, 0, 8, [](Canvas& c, int f) {
        const Color mark = 0x202020;
        if (f % 3 == 0)
            for (int k = 0; k < 3; ++k)
                c.ellipse(24, 24, 12 - k * 4, 12 - k * 4, mark, 0.25);
        else if (f % 3 == 1)
            c.line(12, 30 - f, 36, 18 + f, 4, mark, 0.3);
        else
            c.polygon({{16, 14}, {32, 14}, {24, 36}}, mark, 0.25);
    });
    add(art, "s_rail_point", 24, 24, 12, 12, 1, [](Canvas& c, int) {
        c.outlined_circle(12, 12, 8, steel, 2);
        c.circle(12, 12, 3, ink);
    });
}

} // namespace

std::string theme_tileset(std::string_view layer, std::string_view theme)
{
    return "ts_" + std::string(layer) + "_" + std::string(theme);
}

void add_theme_art(std::vector<Art>& art)
{
    for (const Sky& s : skies)
        add(art, s.name, sky_w, sky_h, 0, 0, 2, [&s](Canvas& c, int f) { sky(c, f, s); });
    add(art, "s_parallax_ground", 64, 32, 0, 0, 1, [](Canvas& c, int) { ground(c); });
    add_tilesets(art);
    add_dressing(art);
}

} // namespace qx3
