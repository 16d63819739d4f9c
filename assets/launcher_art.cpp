#include "assets/launcher_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

namespace qx3 {
namespace {

// A fixed gun is drawn pointing right and turns about the centre of its armoured hub, at
// (hub, hub); its barrel ends where its shots leave: 64 px out, 144 for a beam.
constexpr int hub = 28, short_reach = 64, long_reach = 144;
constexpr Color armour = 0x506070, gunmetal = 0x585048, glow = 0x60F0F0, beam_glow = 0xF0E060;

// The round base every fixed gun turns on: a ring of bolts and a sighting eye.
void hub_base(Canvas& c, Color body, Color eye)
{
    c.outlined_circle(hub, hub, 22, shade(body, -0.35), 2.5);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 45.0 + 22.5;
        c.circle(hub + 17 * dcos(a), hub - 17 * dsin(a), 2, shade(body, 0.3));
    }
    c.outlined_circle(hub, hub, 12, body, 2);
    c.circle(hub + 2, hub, 5, eye);
    c.circle(hub, hub - 2, 2, 0xFFFFFF);
}

void blaster(Canvas& c)
{
    for (int side = -1; side <= 1; side += 2) {
        const double y = hub + side * 7;
        c.outlined_line(hub + 8, y, hub + short_reach - 2, y, 6, steel, 2);
        c.outlined_round_rect(hub + short_reach - 10, y - 4.5, 10, 9, 2, gunmetal, 2);
    }
    c.outlined_round_rect(hub + 10, hub - 12, 22, 24, 5, armour);
    hub_base(c, armour, glow);
}

void rocket(Canvas& c)
{
    c.outlined_round_rect(hub + 4, hub - 15, short_reach - 6, 30, 5, armour);
    for (int side = -1; side <= 1; side += 2) {
        const double y = hub + side * 7;
        c.outlined_round_rect(hub + short_reach - 10, y - 5.5, 10, 11, 3, gunmetal, 2);
        c.circle(hub + short_reach - 4, y, 3, ink);
    }
    c.rect(hub + 14, hub - 11, 30, 3, shade(armour, 0.35));
    hub_base(c, armour, glow);
}

// A long rod with lenses along it to its emitter: the launchers' in their armour, the
// turret's in the heroes' green.
void emitter(Canvas& c, Color body)
{
    c.outlined_line(hub + 8, hub, hub + long_reach - 6, hub, 6, gunmetal, 2);
    for (int k = 0; k < 5; ++k)
        c.outlined_ellipse(hub + 34 + k * 22, hub, 3.5, 9, shade(body, 0.1), 1.5);
    c.outlined_circle(hub + long_reach - 4, hub, 5, beam_glow, 2);
    c.outlined_round_rect(hub + 8, hub - 10, 22, 20, 5, body);
    hub_base(c, body, beam_glow);
}

// The five pieces of a broken launcher: a rocket tube (0), a pod's plate (1), a piece of the
// hub (2), a blaster barrel (3) and a piece of the emitter's rod (4).
void debris(Canvas& c, int frame)
{
    switch (frame) {
    case 0:
        c.outlined_round_rect(6, 16, 36, 16, 5, gunmetal);
        c.circle(38, 24, 3, ink);
        break;
    case 1:
        c.outlined_polygon({{6, 12}, {40, 8}, {42, 34}, {20, 40}, {8, 30}}, armour);
        c.rect(12, 16, 22, 3, shade(armour, 0.35));
        break;
    case 2:
        c.outlined_polygon({{24, 24}, {44, 20}, {40, 36}, {26, 44}, {10, 40}},
                           shade(armour, -0.35));
        c.circle(32, 32, 2, shade(armour, 0.3));
        c.circle(20, 38, 2, shade(armour, 0.3));
        break;
    case 3:
        c.outlined_line(6, 30, 38, 18, 6, steel, 2);
        c.outlined_round_rect(34, 12, 10, 9, 2, gunmetal, 2);
        break;
    default:
        c.outlined_line(4, 28, 44, 20, 6, gunmetal, 2);
        c.outlined_ellipse(24, 24, 3.5, 9, shade(armour, 0.1), 1.5);
        break;
    }
}

} // namespace

void add_launcher_art(std::vector<Art>& art)
{
    const int short_w = hub + short_reach + 4, long_w = hub + long_reach + 4, h = 2 * hub;
    add(art, "s_obj_launcher_blaster", short_w, h, hub, hub, 1, [](Canvas& c, int) { blaster(c); });
    add(art, "s_obj_launcher_rocket", short_w, h, hub, hub, 1, [](Canvas& c, int) { rocket(c); });
    add(art, "s_obj_launcher_laser", long_w, h, hub, hub, 1,
        [](Canvas& c, int) { emitter(c, armour); });
    add(art, "s_obj_turel", long_w, h, hub, hub, 1, [](Canvas& c, int) { emitter(c, leaf); });
    add(art, "s_obj_launcher_crash", 48, 48, 24, 24, 5, debris);
}

} // namespace qx3
