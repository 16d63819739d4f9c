/*
 * Gives the guns and their shots their pictures. Each gun family has one painter, which takes a
 * body colour and a count, size or glow, so a variant is just a row in the table in
 * add_weapon_art. Every gun shares one canvas, origin and grip, and goes in through add_gun. The
 * shots follow with sizes of their own, and rockets are built from a smaller table in add_rockets.
 */
#include "assets/weapon_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

#include <string>

namespace qx3 {
namespace {

// A gun is drawn pointing right, its grip on the origin, so a turned gun turns about the
// hand that holds it.
constexpr int gun_w = 80, gun_h = 32;
// This point lies on the top edge of the shape grip draws, x 8 to 18 at y 16. Move one and the
// other must follow, or guns will turn about a point outside the hand.
constexpr double grip_x = 14, grip_y = 16;

// In blue-green-red order, energy is a light cyan and plasma a green.
constexpr Color gunmetal = 0x585048, energy = 0xF0E060, plasma = 0x60F080;

// Painters call this first, so the gun's body lies over the handle.
void grip(Canvas& c, Color body)
{
    c.outlined_polygon({{8, 16}, {18, 16}, {16, 29}, {7, 29}}, shade(body, -0.35));
}

void blaster(Canvas& c, Color body, int barrels)
{
    grip(c, body);
    // Barrels are stacked without gaps, 5 px each: three fill y 9 to 24. The body, drawn
    // afterwards, covers their rear ends down to y 20.
    for (int k = 0; k < barrels; ++k)
        c.outlined_round_rect(34, 9 + k * 5, 40, 5, 2, steel, 2);
    c.outlined_round_rect(4, 6, 36, 14, 4, body);
    c.rect(10, 10, 20, 3, shade(body, 0.35));
}

void rocket(Canvas& c, Color body, int tubes)
{
    grip(c, body);
    // Tubes get thinner as their number grows, 9, 8 or 7 px, at a fixed step of 8. Three end at y
    // 27; a fourth would end at 34, past the 32 px canvas.
    for (int k = 0; k < tubes; ++k)
        c.outlined_round_rect(6, 4 + k * 8, 68, 10 - tubes, 3, body);
    c.outlined_round_rect(64, 2, 12, 20, 3, shade(body, -0.3));
    c.circle(70, 12, 3, ink);
}

void railgun(Canvas& c, Color body, Color glow)
{
    grip(c, body);
    c.outlined_round_rect(4, 8, 30, 12, 4, body);
    c.outlined_line(30, 9, 78, 9, 3, steel, 2);
    c.outlined_line(30, 19, 78, 19, 3, steel, 2);
    // The glow runs midway between the rails at y 9 and 19, without an outline.
    c.line(34, 14, 74, 14, 3, glow);
}

void bfg(Canvas& c, Color body, double orb)
{
    grip(c, body);
    c.outlined_round_rect(6, 3, 52, 24, 8, body);
    c.outlined_round_rect(56, 8, 18, 14, 4, gunmetal);
    // The orb is centred on the body's height, y 3 to 27, so a radius above 12 would spill out of
    // it.
    c.outlined_circle(30, 15, orb, plasma, 2);
    c.circle(28, 13, orb / 3, 0xE0FFE8);
}

void laser(Canvas& c, Color body, int coils)
{
    grip(c, body);
    c.outlined_round_rect(4, 7, 28, 14, 4, body);
    c.outlined_line(30, 14, 76, 14, 4, gunmetal, 2);
    // Coils step 9 px from x 38; four end at x 68, short of the glowing tip at 76.
    for (int k = 0; k < coils; ++k)
        c.outlined_ellipse(38 + k * 9, 14, 3, 9, shade(gold, -0.1), 1.5);
    c.circle(76, 14, 3, energy);
}

void grenade(Canvas& c, Color body, int drums)
{
    grip(c, body);
    c.outlined_round_rect(4, 8, 64, 12, 4, gunmetal);
    // The step of 18 is twice the drum's radius, so two drums just touch, at x 37. A third would
    // sit under the muzzle, which starts at x 64.
    for (int k = 0; k < drums; ++k)
        c.outlined_circle(28 + k * 18, 15, 9, body);
    c.outlined_round_rect(64, 6, 12, 16, 3, shade(body, -0.3));
}

// A rocket pointing right, centred on its origin: a body, a nose, two fins and a glowing
// nozzle; `length` from 32 to 44 px.
void rocket_shot(Canvas& c, Color body, Color nose, int length)
{
    const double tail = 4, y = 8;
    // With length 34 the tip is at x 38. The body ends at tip - 9 and the nose begins at tip - 10,
    // so they overlap by 1 px and leave no gap. The stripe is length - 20 wide, so a length must
    // exceed 20.
    const double tip = tail + length;
    c.outlined_polygon({{tail + 2, y - 7}, {tail + 9, y - 3}, {tail + 2, y - 3}}, shade(body, -0.3),
                       1.5);
    c.outlined_polygon({{tail + 2, y + 7}, {tail + 9, y + 3}, {tail + 2, y + 3}}, shade(body, -0.3),
                       1.5);
    c.outlined_round_rect(tail + 3, y - 3.5, length - 12, 7, 3, body, 1.5);
    c.outlined_polygon({{tip - 10, y - 3.5}, {tip, y}, {tip - 10, y + 3.5}}, nose, 1.5);
    c.rect(tail + 6, y - 2, length - 20, 1.5, shade(body, 0.4));
    c.circle(tail + 1, y, 2.5, energy);
}

// The enemies' spore, a knobbly seed that tumbles.
void spore(Canvas& c)
{
    const Color skin = 0x7AD0E8;
    for (int k = 0; k < 5; ++k) {
        const double a = k * 72.0;
        // The core is drawn after the knobs and hides their inner halves. They reach 10.5 px from
        // the centre, inside the 12 available.
        c.outlined_circle(12 + 7 * dcos(a), 12 - 7 * dsin(a), 3.5, shade(skin, -0.25), 1.5);
    }
    c.outlined_circle(12, 12, 7, skin, 2);
    c.circle(10, 10, 2.5, shade(skin, 0.5));
}

// A round bomb with a cap and a band in its side's colour: none (frame 0), the heroes'
// (1), the enemies' (2).
void bomb(Canvas& c, int frame)
{
    const Color band = frame == 1 ? leaf : frame == 2 ? signal : steel;
    c.outlined_circle(16, 18, 12, gunmetal, 2);
    // At 11 px either side of the centre, the band stays just inside the ball, whose half-width at
    // these heights is over 11.5.
    c.rect(5, 15, 22, 5, band);
    c.outlined_round_rect(12, 2, 8, 5, 2, steel, 1.5);
    c.circle(12, 13, 3, shade(gunmetal, 0.6));
}

void add_rockets(std::vector<Art>& art)
{
    struct Rocket {
        const char* name;
        Color body, nose;
        int length;
    };
    for (const Rocket& r : {Rocket{"s_obj_bullet_rocket", leaf, signal, 34},
                            Rocket{"s_obj_bullet_rocket_2", wood, gold, 32},
                            Rocket{"s_obj_bullet_rocket_3", signal, gunmetal, 44},
                            Rocket{"s_obj_bullet_rocket_1_launcher", stone, gunmetal, 36}}) {
        // Leaves 4 px before the tail and after the tip, so w / 2 is the rocket's middle: for
        // length 34, w is 42 and the origin 21.
        const int w = r.length + 8;
        // The capture copies the whole Rocket. A reference would outlive the list, which is gone
        // once the loop ends.
        add(art, r.name, w, 16, w / 2.0, 8, 1,
            [=](Canvas& c, int) { rocket_shot(c, r.body, r.nose, r.length); });
    }
    add(art, "s_obj_bullet_rocket_1_enemy", 24, 24, 12, 12, 1, [](Canvas& c, int) { spore(c); });
    // The origin is the ball's centre, y 18, not the canvas's, so a turning bomb spins about its
    // ball and the cap swings round.
    add(art, "s_obj_bullet_grenade", 32, 32, 16, 18, 3, [](Canvas& c, int f) { bomb(c, f); });
}

struct Gun {
    const char* name;
    Paint paint;
};

void add_gun(std::vector<Art>& art, const std::string& name, Paint paint)
{
    add(art, name, gun_w, gun_h, grip_x, grip_y, 1, std::move(paint));
}

void add_shots(std::vector<Art>& art)
{
    // Light shapes, so the shooter's colour tints them.
    add(art, "s_particle_blaster", 16, 8, 8, 4, 1, [](Canvas& c, int) {
        c.ellipse(8, 4, 8, 4, 0xD0D0D0);
        c.ellipse(9, 4, 5, 2, 0xFFFFFF);
    });
    add(art, "s_obj_bullet_bfg", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.circle(24, 24, 23, 0xFFFFFF, 0.35);
        c.circle(24, 24, 16, 0xE0E0E0);
        for (int k = 0; k < 3; ++k) {
            const double a = k * 120.0;
            // The spokes are 15 px long, so they end inside the core of radius 16.
            c.line(24, 24, 24 + 15 * dcos(a), 24 - 15 * dsin(a), 4, 0xFFFFFF);
        }
        c.circle(24, 24, 6, 0xFFFFFF);
    });
    // Painted in its own colour, not in greys. Over the three frames it swells from radius 14 to
    // 16 and lightens, while its highlight slides right.
    add(art, "s_obj_bullet_bfg_1_enemy", 48, 48, 24, 24, 3, [](Canvas& c, int f) {
        const Color slime = shade(leaf, 0.1 * f);
        c.outlined_circle(24, 24, 14 + f, slime, 2);
        c.circle(19 + f * 2, 20, 4, shade(slime, 0.5));
        c.circle(30, 29 - f, 2.5, shade(slime, -0.4));
    });
    add_rockets(art);
}

} // namespace

void add_weapon_art(std::vector<Art>& art)
{
    // The painters below copy these colours, so they stay valid after this function returns.
    const Color red = signal, blue = wood, green = leaf, dark = gunmetal;
    // The number in a name is not the painter's count: blaster_2 has three barrels and rocket_4
    // one tube.
    const std::vector<Gun> guns{
        {"blaster_1", [=](Canvas& c, int) { blaster(c, dark, 1); }},
        {"blaster_2", [=](Canvas& c, int) { blaster(c, shade(dark, 0.2), 3); }},
        {"blaster_3", [=](Canvas& c, int) { blaster(c, blue, 2); }},
        {"blaster_4", [=](Canvas& c, int) { blaster(c, red, 2); }},
        {"rocket_1", [=](Canvas& c, int) { rocket(c, green, 1); }},
        {"rocket_2", [=](Canvas& c, int) { rocket(c, blue, 2); }},
        {"rocket_3", [=](Canvas& c, int) { rocket(c, red, 3); }},
        {"rocket_4", [=](Canvas& c, int) { rocket(c, dark, 1); }},
        {"railgun_1", [=](Canvas& c, int) { railgun(c, dark, 0x40C0FF); }},
        {"railgun_2", [=](Canvas& c, int) { railgun(c, blue, energy); }},
        {"railgun_3", [=](Canvas& c, int) { railgun(c, red, 0xFF80FF); }},
        {"bfg_1", [=](Canvas& c, int) { bfg(c, dark, 5); }},
        {"bfg_2", [=](Canvas& c, int) { bfg(c, blue, 6); }},
        {"bfg_3", [=](Canvas& c, int) { bfg(c, red, 8); }},
        {"laser_1", [=](Canvas& c, int) { laser(c, dark, 3); }},
        {"laser_2", [=](Canvas& c, int) { laser(c, red, 4); }},
        {"grenade_1", [=](Canvas& c, int) { grenade(c, green, 1); }},
        {"grenade_2", [=](Canvas& c, int) { grenade(c, blue, 1); }},
        {"grenade_3", [=](Canvas& c, int) { grenade(c, red, 2); }},
    };
    for (const Gun& g : guns)
        add_gun(art, std::string("s_weapon_") + g.name, g.paint);
    add_shots(art);
}

} // namespace qx3
