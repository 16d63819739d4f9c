/*
 * Gives the traps and gadgets their pictures: add_trap_art passes a name, canvas size, origin,
 * frame count and painter to add for each one. A painter gets a canvas and a frame number and
 * draws back to front, so later shapes cover earlier ones. Frames show either a state, such as
 * clean or bloodied, or a step of movement. The origin is the bottom middle for things that stand
 * and the top left corner for those that fill a cell.
 */
#include "assets/trap_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

namespace qx3 {
namespace {

// Blue-green-red order: red 0xA0 over 0x18 of the others, a dark red.
constexpr Color blood = 0x1818A0;

// The 24 points lie 15 degrees apart and alternate between radius 40 and 30, which makes 12 teeth.
// Both frames share the outline, so changing from clean to bloody never shifts the blade.
void saw(Canvas& c, int frame)
{
    std::vector<Point> teeth;
    for (int k = 0; k < 24; ++k) {
        const double r = k % 2 ? 30 : 40;
        teeth.push_back({48 + r * dcos(k * 15.0), 48 - r * dsin(k * 15.0)});
    }
    c.outlined_polygon(teeth, frame == 0 ? 0xD8D8D8 : shade(blood, 0.2));
    c.outlined_circle(48, 48, 12, shade(steel, -0.2));
    c.circle(48, 48, 4, ink);
}

// Mirrors one jaw about x = 32. Open, the tips lie at x 8 and 56, y 30; shut, they stand at x 28
// and 36, y 14, while the hinged ends stay put.
void snare(Canvas& c, int frame)
{
    const bool shut = frame == 1;
    c.outlined_round_rect(6, 40, 52, 8, 3, shade(steel, -0.3));
    for (int side = -1; side <= 1; side += 2) {
        const double tip_x = 32 + side * (shut ? 4 : 24), tip_y = shut ? 14 : 30;
        std::vector<Point> jaw{{32.0 + side * 26, 42}, {tip_x, tip_y}, {32.0 + side * 2, 42}};
        c.outlined_polygon(jaw, steel, 2);
    }
    c.outlined_circle(32, 42, 5, signal, 2);
}

// Frames 0 to 2 lean by -3, 0 and 3 px. The bloodied form is just a translucent patch on the lower
// trunk, y 40 to 64, with the same lean, so equal frames of the two pictures line up.
void cactus(Canvas& c, int frame, bool bloodied)
{
    const Color body = bloodied ? blood : leaf;
    const double alpha = bloodied ? 0.7 : 1;
    const double lean = (frame - 1) * 3;
    if (!bloodied)
        c.outlined_round_rect(18 + lean, 10, 20, 54, 10, body);
    else
        c.round_rect(18 + lean, 40, 20, 24, 10, body, alpha);
    if (bloodied)
        return;
    c.outlined_round_rect(4 + lean, 28, 10, 22, 5, body);
    c.outlined_round_rect(42 + lean, 20, 10, 24, 5, body);
    for (int k = 0; k < 5; ++k)
        c.line(24 + lean, 16 + k * 10, 20 + lean, 14 + k * 10, 1.5, shade(body, 0.5));
}

void button(Canvas& c, int frame, Color top)
{
    // The cap's lower edge stays at y 28 whatever the lift: 14 + 14 when up, 19 + 9 when pressed.
    // The base is drawn last and hides that edge.
    const double lift = frame == 0 ? 6 : 1;
    c.outlined_round_rect(8, 20 - lift, 32, 8 + lift, 4, top);
    c.outlined_round_rect(2, 24, 44, 8, 3, shade(steel, -0.25));
}

} // namespace

void add_trap_art(std::vector<Art>& art)
{
    add(art, "s_obj_saw", 96, 96, 48, 48, 2, saw);
    add(art, "s_obj_kapkan", 64, 48, 32, 48, 2, snare);
    add(art, "s_obj_cactus", 56, 64, 28, 64, 3, [](Canvas& c, int f) { cactus(c, f, false); });
    add(art, "s_obj_cactus_blood", 56, 64, 28, 64, 3, [](Canvas& c, int f) { cactus(c, f, true); });
    add(art, "s_obj_lava_ball", 32, 32, 16, 16, 1, [](Canvas& c, int) {
        c.outlined_circle(16, 16, 11, lava);
        c.circle(13, 12, 5, shade(lava, 0.5));
    });
    // The origin sits in the body at the barrel's own height, y 24, not in the middle of the
    // canvas, so turning the picture swings the muzzle around the body.
    add(art, "s_obj_launcher_ball", 64, 48, 16, 24, 1, [](Canvas& c, int) {
        c.outlined_round_rect(4, 10, 30, 28, 6, shade(stone, -0.3));
        c.outlined_round_rect(26, 16, 34, 16, 4, steel);
        c.circle(56, 24, 4, ink);
    });
    add(art, "s_obj_lava_static", 48, 48, 0, 0, 4, [](Canvas& c, int f) {
        c.rect(0, 10, 48, 38, lava);
        for (int k = 0; k < 4; ++k) {
            // Bumps are 14 px apart and move 3.5 px a frame, so four frames carry them one full
            // spacing.
            const double x = k * 14 + f * 3.5;
            c.ellipse(x, 12, 9, 5, shade(lava, 0.45));
        }
        c.rect(0, 30, 48, 18, shade(lava, -0.2));
    });
    add(art, "s_particle_lava_crash", 16, 16, 8, 8, 1,
        [](Canvas& c, int) { c.outlined_circle(8, 8, 5, shade(lava, 0.3), 1.5); });
    add(art, "s_obj_laser", 48, 48, 24, 24, 2, [](Canvas& c, int f) {
        c.outlined_round_rect(6, 6, 36, 36, 8, shade(steel, -0.35));
        c.outlined_circle(24, 24, 9, f == 0 ? signal : 0x404040, 2);
        if (f == 0)
            c.circle(22, 22, 3, 0xFFFFFF);
    });
    add(art, "s_obj_button_laser", 48, 32, 24, 32, 2,
        [](Canvas& c, int f) { button(c, f, signal); });
    add(art, "s_obj_button_kapkan", 48, 32, 24, 32, 2,
        [](Canvas& c, int f) { button(c, f, gold); });
    add(art, "s_obj_button_turel", 48, 32, 24, 32, 2, [](Canvas& c, int f) { button(c, f, leaf); });
    // Frame 1 raises the plate by 4 px, to y 2 to 10; the bar drawn below it then fills y 10 to
    // 14.
    add(art, "s_obj_jumper_pad", 48, 16, 24, 16, 2, [](Canvas& c, int f) {
        c.outlined_round_rect(2, f == 0 ? 6 : 2, 44, 8, 4, 0x30D0F0);
        c.rect(10, 10, 28, 4, shade(steel, -0.3));
    });
    add(art, "s_obj_box_bounce", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.outlined_round_rect(3, 3, 42, 42, 8, 0x30D0F0);
        c.outlined_line(14, 30, 24, 16, 4, 0xFFFFFF, 1.5);
        c.outlined_line(24, 16, 34, 30, 4, 0xFFFFFF, 1.5);
    });
    add(art, "s_obj_stick_top", 48, 24, 0, 0, 1, [](Canvas& c, int) {
        c.rect(0, 0, 48, 10, shade(leaf, -0.4));
        for (int k = 0; k < 4; ++k)
            c.outlined_ellipse(6 + k * 12, 12, 5, 8, leaf, 1.5);
    });
    add(art, "s_blade", 48, 48, 24, 24, 2, [](Canvas& c, int f) {
        c.outlined_polygon({{4, 40}, {24, 4}, {44, 40}}, f == 0 ? 0xE8E8E8 : 0x2020B0);
        c.line(24, 12, 24, 38, 2, shade(steel, -0.3));
    });
    // Links sit 16 px apart, a third of the cell, so the chain runs on unbroken through cells
    // stacked above one another.
    add(art, "s_obj_wall_chain_lock", 48, 48, 0, 0, 1, [](Canvas& c, int) {
        c.rect(0, 0, 48, 48, ink);
        c.rect(3, 3, 42, 42, shade(gold, -0.45));
        for (int k = 0; k < 3; ++k)
            c.outlined_ellipse(24, 8 + k * 16, 6, 9, gold, 2);
    });
    add(art, "s_obj_key_chain", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.outlined_round_rect(10, 20, 28, 22, 4, gold);
        c.outlined_ellipse(24, 18, 9, 11, shade(steel, -0.1), 2.5);
        c.circle(24, 30, 3.5, ink);
    });
    add(art, "s_obj_checkpoint_study", 48, 96, 24, 96, 2, [](Canvas& c, int f) {
        c.outlined_line(24, 20, 24, 94, 5, steel);
        c.outlined_circle(24, 18, 12, f == 0 ? 0x30D0F0 : leaf);
        c.circle(24, 18, 4, 0xFFFFFF);
    });
    add(art, "s_obj_destroy_ball", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.outlined_circle(24, 24, 18, shade(steel, -0.5));
        c.circle(18, 18, 6, shade(steel, 0.1));
    });
    add(art, "s_obj_wall_dinamic_2", 48, 48, 0, 0, 1, [](Canvas& c, int) {
        c.round_rect(0, 0, 48, 48, 5, ink);
        c.round_rect(2, 2, 44, 44, 4, shade(steel, -0.15));
        c.line(8, 8, 40, 40, 3, shade(steel, 0.25));
        c.line(40, 8, 8, 40, 3, shade(steel, 0.25));
    });
}

} // namespace qx3
