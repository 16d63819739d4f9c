/*
 * Draws the story pictures from shared pieces such as a banded sky, a row of towers and a figure
 * standing on a base line. Each picture paints from back to front, as later shapes cover earlier
 * ones, so the order of the calls is part of the drawing. The pieces keep no state and use no
 * random numbers: what looks scattered comes from fixed arithmetic and is the same each time.
 */
#include "assets/story_art.h"

#include "assets/palette.h"
#include "engine/color.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr int W = 1280, H = 720;
constexpr Color night = 0x301810, dusk = 0x503028, ground_dark = 0x182028, pale = 0xF0E8E0,
                eye = 0x30E0F8, flame = 0x2080F8, hero_suit = 0x2848C0, sky_flash = 0xF0D8B0;

void sky(Canvas& c, Color top, Color bottom)
{
    // Dividing by bands - 1 makes the last band exactly the bottom colour. Each band is 30 high
    // but drawn 31, so the next one overlaps it and no seam shows.
    constexpr int bands = 24;
    for (int i = 0; i < bands; ++i) {
        const double t = i / double(bands - 1);
        const Color mix = merge_color(top, bottom, t);
        c.rect(0, i * H / double(bands), W, H / double(bands) + 1, mix);
    }
}

// A row of towers along the horizon; `lit` windows glow.
void skyline(Canvas& c, double base, Color tone, bool lit)
{
    for (int i = 0; i < 14; ++i) {
        // Towers start at -20 and the last ends at 1312, so the row runs off both sides. The
        // remainder varies the heights between 120 and 290: tower 3 gets 219 mod 170 = 49, so 169.
        const double x = i * 96 - 20, h = 120 + std::fmod(i * 73.0, 170);
        c.outlined_round_rect(x, base - h, 84, h + 40, 4, tone, 3);
        if (!lit)
            continue;
        // The windows zigzag between two columns, each 30 lower than the last. The lowest ends 122
        // below the roof, still inside the shortest tower, which is drawn 160 high.
        for (int k = 0; k < 4; ++k)
            c.rect(x + 14 + (k % 2) * 34, base - h + 20 + k * 30, 16, 12, eye, 0.8);
    }
}

void ground(Canvas& c, double top)
{
    // The ground rises 20 towards the right and reaches 10 past the other edges, which keeps its
    // outline there out of view.
    c.outlined_polygon({{-10, top}, {W + 10, top - 20}, {W + 10, H + 10}, {-10, H + 10}},
                       ground_dark, 4);
}

// The ship that brings them, with its hatch open or shut.
void ship(Canvas& c, double cx, double cy, bool beam)
{
    // The beam goes first so that the hull covers its upper end. Its foot is fixed at 600 whatever
    // cy is.
    if (beam)
        c.polygon({{cx - 40, cy + 30}, {cx + 40, cy + 30}, {cx + 160, 600}, {cx - 160, 600}},
                  sky_flash, 0.45);
    c.outlined_ellipse(cx, cy, 220, 54, 0x887870, 4);
    c.outlined_ellipse(cx, cy - 34, 96, 44, 0xC0B0A8, 4);
    for (int i = -3; i <= 3; ++i)
        c.outlined_circle(cx + i * 56, cy + 14, 9, beam ? eye : 0x605048);
}

// base is the line it stands on. s scales the shape but not the outline widths: with base 620 and
// s 1.5 the horns reach up to 395.
void creature(Canvas& c, double cx, double base, double s)
{
    c.outlined_ellipse(cx, base - 60 * s, 46 * s, 60 * s, 0x284828, 4);
    c.outlined_polygon({{cx - 40 * s, base - 100 * s},
                        {cx - 20 * s, base - 150 * s},
                        {cx - 6 * s, base - 108 * s}},
                       0x284828, 3);
    c.outlined_polygon({{cx + 40 * s, base - 100 * s},
                        {cx + 20 * s, base - 150 * s},
                        {cx + 6 * s, base - 108 * s}},
                       0x284828, 3);
    c.outlined_circle(cx - 16 * s, base - 80 * s, 9 * s, eye, 2);
    c.outlined_circle(cx + 16 * s, base - 80 * s, 9 * s, eye, 2);
    c.outlined_polygon(
        {{cx - 22 * s, base - 46 * s}, {cx + 22 * s, base - 46 * s}, {cx, base - 30 * s}}, pale, 2);
}

void hero(Canvas& c, double cx, double base)
{
    c.outlined_round_rect(cx - 34, base - 150, 68, 96, 14, hero_suit, 4);
    c.outlined_circle(cx, base - 180, 36, 0x90B0E0, 4);
    c.outlined_round_rect(cx - 30, base - 196, 60, 18, 8, 0x202020, 3);
    c.outlined_round_rect(cx - 30, base - 60, 24, 60, 8, 0x303838, 3);
    c.outlined_round_rect(cx + 6, base - 60, 24, 60, 8, 0x303838, 3);
    c.outlined_round_rect(cx + 10, base - 128, 130, 26, 6, 0x505860, 4);
    c.outlined_round_rect(cx + 110, base - 140, 40, 16, 4, 0x707880, 3);
}

void blast(Canvas& c, double cx, double cy, double r)
{
    c.outlined_circle(cx, cy, r, flame, 4);
    c.circle(cx, cy, r * 0.65, 0x40C0F8);
    c.circle(cx, cy, r * 0.3, 0xD0F0FF);
}

// Both versions use the same positions, so changing from one to the other alters only the light:
// windows glow without the flash, beam and ship's lamps with it. The ground comes last and buries
// the foot of the beam.
void arrival(Canvas& c, bool flash)
{
    sky(c, flash ? dusk : night, flash ? 0x807060 : dusk);
    skyline(c, 520, 0x403028, !flash);
    ship(c, 640, 180, flash);
    ground(c, 560);
}

} // namespace

void add_story_art(std::vector<Art>& art)
{
    add(art, "s_story_0", 1600, 800, 800, 400, 1, [](Canvas& c, int) {
        c.rect(0, 0, 1600, 800, 0x100808);
        for (int i = 0; i < 60; ++i)
            c.circle(std::fmod(i * 263.0, 1600), std::fmod(i * 137.0, 500), 2, pale, 0.5);
    });
    add(art, "s_story_1", W, H, W / 2.0, H / 2.0, 1, [](Canvas& c, int) { arrival(c, false); });
    add(art, "s_story_2", W, H, W / 2.0, H / 2.0, 1, [](Canvas& c, int) { arrival(c, true); });
    add(art, "s_story_3", W, H, W / 2.0, H / 2.0, 1, [](Canvas& c, int) {
        sky(c, night, 0x283850);
        skyline(c, 480, 0x302420, false);
        ground(c, 520);
        // Sizes run 1, 1.25, 1.5, 1, 1.25 and every second creature stands 30 higher, which breaks
        // up the row.
        for (int i = 0; i < 5; ++i)
            creature(c, 180 + i * 230, 620 - (i % 2) * 30, 1 + (i % 3) * 0.25);
    });
    add(art, "s_story_4", W, H, W / 2.0, H / 2.0, 1, [](Canvas& c, int) {
        sky(c, 0x402820, 0x2060A0);
        ground(c, 560);
        hero(c, 560, 620);
    });
    add(art, "s_story_5", W, H, W / 2.0, H / 2.0, 1, [](Canvas& c, int) {
        sky(c, 0x202050, 0x1850B0);
        skyline(c, 500, 0x201818, false);
        ground(c, 560);
        blast(c, 900, 420, 110);
        blast(c, 1100, 500, 60);
        creature(c, 980, 640, 1.3);
        hero(c, 320, 640);
        // The shot's ends are fixed numbers: it starts 10 past the gun's tip at 470 and stops
        // inside the larger blast, which reaches left to 790. Moving the hero or that blast means
        // moving these too.
        c.outlined_line(480, 490, 840, 440, 8, 0x40E0F8, 3);
    });
}

} // namespace qx3
