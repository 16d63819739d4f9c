/*
 * Paints three pictures for the level screens: a restart button, a re-roll button with two frames,
 * and the burst for the start of a fight. add_level_screen_art enters each one under its name with
 * a lambda that draws a single frame. The helpers above it draw in layers, later calls covering
 * earlier ones, and both buttons begin with the same round plate.
 */
#include "assets/level_screen_art.h"

#include "assets/palette.h"

#include <cmath>
#include <numbers>

namespace qx3 {
namespace {

// Colours read blue, green, red from the high byte down: 0x30C0F8 has little blue and much red,
// hence gold.
constexpr Color pale = 0xF0E8E0, plate = 0x181870, gold_ui = 0x30C0F8;
constexpr int size = 144;
constexpr Color blaze = 0x2060E8, steel_pale = 0xE0D8D0;
constexpr int fight_w = 320, fight_h = 220;

void plate_circle(Canvas& c)
{
    const double r = size / 2.0;
    c.outlined_circle(r, r, r - 4, plate, 3);
}

// A ring three quarters round, its open end tipped with an arrowhead: "again".
void again_mark(Canvas& c, Color fill)
{
    const double r = size / 2.0, ring = 38;
    constexpr int parts = 18;
    auto at = [&](int i) {
        // Runs from 60 to 330 degrees in steps of 15; subtracting the sine makes that
        // counter-clockwise, as y grows downwards.
        const double t = (60 + 270.0 * i / parts) * std::numbers::pi / 180;
        return Point{r + ring * std::cos(t), r - ring * std::sin(t)};
    };
    for (int i = 0; i < parts; ++i) {
        const Point a = at(i), b = at(i + 1);
        c.outlined_line(a.x, a.y, b.x, b.y, 12, fill, 3);
    }
    // The head sits on the sweep's start, near (91, 39), and goes on last to cover the blunt end.
    const Point tip = at(0);
    c.outlined_polygon({{tip.x - 18, tip.y - 16}, {tip.x + 20, tip.y - 4}, {tip.x - 4, tip.y + 20}},
                       fill);
}

// Two dice side by side: the roll again.
void dice(Canvas& c)
{
    for (const Point at : {Point{34, 46}, Point{78, 58}}) {
        c.outlined_round_rect(at.x, at.y, 36, 36, 6, pale, 3);
        for (const Point pip : {Point{10, 10}, Point{26, 26}, Point{18, 18}})
            c.circle(at.x + pip.x, at.y + pip.y, 3.5, plate);
    }
}

// A jagged burst behind two crossed blades: the fight begins.
void fight_burst(Canvas& c)
{
    constexpr int points = 14;
    const double cx = fight_w / 2.0, cy = fight_h / 2.0;
    std::vector<Point> burst;
    for (int i = 0; i < 2 * points; ++i) {
        const double t = std::numbers::pi * i / points;
        // Even corners take the full reach and odd ones 0.62 of it, which gives 14 spikes from 28
        // corners.
        const double reach = i % 2 ? 0.62 : 1.0;
        burst.push_back({cx + reach * (cx - 6) * std::cos(t), cy + reach * (cy - 6) * std::sin(t)});
    }
    c.outlined_polygon(burst, blaze, 4);
    for (const double side : {-1.0, 1.0}) {
        const double x1 = cx - side * 70, x2 = cx + side * 58;
        c.outlined_line(x1, cy + 62, x2, cy - 58, 14, steel_pale, 3);
        c.outlined_line(x1 + side * 18, cy + 34, x1 - side * 14, cy + 64, 10, plate, 3);
        c.outlined_circle(x1 - side * 4, cy + 66, 9, gold_ui, 3);
    }
}

} // namespace

void add_level_screen_art(std::vector<Art>& art)
{
    add(art, "s_b_restart", size, size, size / 2.0, size / 2.0, 1, [](Canvas& c, int) {
        plate_circle(c);
        again_mark(c, gold_ui);
    });
    add(art, "s_b_art_restart", size, size, size / 2.0, size / 2.0, 2, [](Canvas& c, int f) {
        plate_circle(c);
        // Darkens the plate before the dice are drawn, so the dice keep their full brightness.
        if (f == 1)
            c.circle(size / 2.0, size / 2.0, size / 2.0 - 12, 0x000000, 0.35);
        dice(c);
    });
    add(art, "s_ui_fight", fight_w, fight_h, fight_w / 2.0, fight_h / 2.0, 1,
        [](Canvas& c, int) { fight_burst(c); });
}

} // namespace qx3
