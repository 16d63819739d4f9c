/*
 * Appends the pictures of the rooms to a list of art entries: masks, walls, crates, pickups,
 * finish flags, portals, secrets and tilesets. Shared painters for stone, glazed stone, crates and
 * flags sit at the top, and the registering function binds them to names, sizes, origins and frame
 * counts. Painting happens when an entry's function is called with a canvas and a frame. Variety
 * comes from arithmetic on the frame number and not from chance, so a given frame gets the same
 * shapes every time.
 */
#include "assets/level_art.h"

#include "assets/canvas.h"
#include "assets/palette.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace qx3 {
namespace {

// Builds the block in layers: a full square of ink, the stone inset by 2 so the ink stays as a
// rim, then a light top and a dark foot. The width must be at least 17, because w - 16 is used as
// a divisor below, and variant must not be negative.
void stone_block(Canvas& c, double w, double h, Color base, int variant)
{
    c.round_rect(0, 0, w, h, 4, ink);
    c.round_rect(2, 2, w - 4, h - 4, 3, base);
    c.round_rect(2, 2, w - 4, 6, 3, shade(base, 0.3));
    c.rect(2, h - 8, w - 4, 6, shade(base, -0.25));
    // A crack or a pebble or two so a wall of blocks does not repeat too plainly.
    const double a = 8 + (variant * 13) % static_cast<int>(w - 16);
    // For a 48 pixel block, variant 3 gives 8 + 39 % 32 = 15, so the crack runs from x = 15 to 21.
    // Its start stays between 8 and 39.
    c.line(a, 12, a + 6, 22, 2, shade(base, -0.35));
    // The remainder is 0 for an even variant and 7 for an odd one, so the pebble has two places, x
    // = 38 or 31.
    c.circle(w - 10 - (variant * 7) % 14, h - 16, 2.5, shade(base, -0.2));
}

// One picture for every secret the rooms hide: an emblem on a framed card, no two alike.
constexpr int secret_pictures = 33;

// Draws one of six shapes in the middle of a 48 pixel card. Each branch returns once its shape is
// done, and whatever is left over becomes the crown.
void secret_emblem(Canvas& c, int shape, Color color)
{
    constexpr double cx = 24, cy = 24;
    if (shape == 0) {
        std::vector<Point> star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, with tips at radius 13 and inner corners at 5.5.
            // Taking off a quarter turn puts the first tip straight up, at (24, 11), since y grows
            // downward.
            const double a = k * std::numbers::pi / 5 - std::numbers::pi / 2;
            const double r = k % 2 == 0 ? 13 : 5.5;
            star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return c.outlined_polygon(star, color);
    }
    if (shape == 1) {
        c.outlined_polygon({{12, 22}, {36, 22}, {24, 37}}, color);
        c.outlined_circle(18.5, 19, 6.5, color);
        c.outlined_circle(29.5, 19, 6.5, color);
        // A plain bar with no rim, which hides the outlines where the two lobes meet the point.
        return c.rect(14, 19, 20, 5, color);
    }
    if (shape == 2) {
        c.outlined_polygon({{24, 10}, {35, 20}, {24, 38}, {13, 20}}, color);
        // A lighter facet that shares the gem's top and bottom points.
        return c.polygon({{24, 10}, {28, 20}, {24, 38}, {20, 20}}, shade(color, 0.4));
    }
    if (shape == 3) {
        c.outlined_circle(cx, cy, 12, color);
        // A darker disc set up and to the right, leaving a bright crescent at the lower left.
        return c.circle(cx + 6, cy - 4, 9, shade(color, -0.55));
    }
    if (shape == 4) {
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * std::numbers::pi / 5;
            c.outlined_circle(cx + 8 * std::cos(a), cy + 8 * std::sin(a), 5.5, color);
        }
        // Painted after the five petals to cover their inner ends.
        return c.outlined_circle(cx, cy, 4.5, gold);
    }
    c.outlined_polygon({{12, 34}, {12, 16}, {18, 24}, {24, 12}, {30, 24}, {36, 16}, {36, 34}},
                       color);
    c.rect(14, 30, 20, 3, shade(color, 0.35));
}

// Card and shape together spell out f, so frames 0 to 35 all differ. Frame 8 is card 1, shape 2,
// ink (8 + 1) % 6 = 3. Frame 36 would repeat frame 0, so more than 36 secrets need another shape
// or card.
void secret_picture(Canvas& c, int f)
{
    static constexpr Color cards[] = {0x5A3A20, 0x204A30, 0x402050, 0x203A60, 0x503020, 0x303838};
    static constexpr Color inks[] = {0x40D8F8, 0x6060F0, 0xF0B040, 0x60E070, 0xE070D0, 0xF0F0F0};
    const int card = f / 6;
    c.outlined_round_rect(4, 4, 40, 40, 6, cards[card % 6]);
    c.round_rect(8, 8, 32, 32, 4, shade(cards[card % 6], 0.25));
    // Adding the card number shifts the ink by one on each card, so a shape changes colour from
    // one card to the next.
    secret_emblem(c, f % 6, inks[(f + card) % 6]);
}

// Stone under a glaze that nothing grips.
void slick_block(Canvas& c)
{
    c.round_rect(0, 0, 48, 48, 4, ink);
    c.round_rect(2, 2, 44, 44, 3, 0xF8E0B0);
    // Two slanting white streaks give the shine that tells this block from plain stone.
    c.line(10, 36, 30, 12, 3, 0xFFFFFF);
    c.line(22, 40, 38, 22, 2, 0xFFFFFF);
}

// A square crate of side s; the two diagonal planks go on first and the middle plank covers their
// crossing.
void crate(Canvas& c, double s, Color base)
{
    c.round_rect(0, 0, s, s, 3, ink);
    c.round_rect(3, 3, s - 6, s - 6, 2, base);
    c.rect(3, 3, s - 6, 6, shade(base, 0.25));
    c.line(8, 8, s - 8, s - 8, 5, shade(base, -0.3));
    c.line(s - 8, 8, 8, s - 8, 5, shade(base, -0.3));
    c.rect(3, s / 2 - 3, s - 6, 6, shade(base, -0.15));
}

void key(Canvas& c, Color base)
{
    c.outlined_circle(11, 16, 8, base);
    c.circle(11, 16, 3.5, ink);
    // Starts at x = 18, just inside the ring's edge at 19, so ring and shaft join.
    c.outlined_line(18, 16, 30, 16, 5, base);
    c.outlined_line(26, 16, 26, 23, 4, base);
    c.outlined_line(30, 16, 30, 22, 3, base, 2);
    c.circle(9, 13, 2, shade(base, 0.6));
}

// Even frames hold the cloth wide and odd ones pull its free corners 4 pixels inward.
void flag(Canvas& c, int frame)
{
    const double wave = frame % 2 == 0 ? 0 : 4;
    c.outlined_line(20, 10, 20, 94, 6, steel);
    c.outlined_polygon({{23, 12}, {78, 18 + wave}, {70, 32}, {78, 46 - wave}, {23, 44}}, signal);
    // The pale part ends about halfway along the cloth, so its upper corner moves by half the wave
    // and stays on the edge.
    c.polygon({{23, 12}, {50, 15 + wave / 2}, {50, 44}, {23, 44}}, 0xF0F0F0);
    c.outlined_round_rect(8, 88, 26, 8, 3, shade(steel, -0.2));
}

void tiles(Canvas& c, int frame, Color base)
{
    // Four shades repeat, -0.06, -0.02, 0.02 and 0.06, which balance around the base colour. The
    // frame also serves as the variant, so sixteen tiles have sixteen different cracks.
    stone_block(c, 48, 48, shade(base, (frame % 4) * 0.04 - 0.06), frame);
}

} // namespace

void add_level_art(std::vector<Art>& art)
{
    // Masks are plain boxes: a marker's 48-pixel square, and a near-empty box for a body
    // that is not shown yet.
    add(art, "s_mask_48", 48, 48, 24, 24, 1,
        [](Canvas& c, int) { c.rect(0, 0, 48, 48, 0xFFFFFF, 0.25); });
    // Paints nothing at all, so the frame stays empty.
    add(art, "s_mask_null", 2, 2, 1, 1, 1, [](Canvas&, int) {});

    add(art, "s_obj_wall", 48, 48, 0, 0, 1,
        [](Canvas& c, int) { stone_block(c, 48, 48, stone, 0); });
    add(art, "s_obj_wall_brick", 48, 48, 0, 0, 3, [](Canvas& c, int f) {
        const Color brick = 0x3868C8;
        c.rect(0, 0, 48, 48, ink);
        for (int row = 0; row < 3; ++row)
            for (int col = -1; col < 2; ++col) {
                // Odd rows shift by half a brick. Row 1 has bricks at -10, 14 and 38, and the 10
                // pixels cut off at the right edge continue in the next tile at the left, so walls
                // join without a seam. Counting from -1 supplies that left piece.
                const double x = col * 24 + (row % 2) * 12 + 2, y = row * 16 + 2;
                c.round_rect(x, y, 20, 12, 2, shade(brick, f == 1 ? 0.15 : 0));
            }
        // Frame 1 is a lighter wall and frame 2 a cracked one, with the crack forking at (22, 26).
        if (f == 2) {
            c.line(6, 4, 22, 26, 3, ink);
            c.line(22, 26, 18, 44, 3, ink);
            c.line(22, 26, 42, 30, 3, ink);
        }
    });
    add(art, "s_obj_wall_box", 48, 48, 24, 24, 1, [](Canvas& c, int) { crate(c, 48, wood); });
    add(art, "s_wall_box_2", 24, 24, 12, 12, 1, [](Canvas& c, int) {
        c.outlined_polygon({{12, 2}, {22, 12}, {12, 22}, {2, 12}}, 0xFFFFFF, 2);
    });
    add(art, "s_obj_wall_dinamic", 48, 48, 0, 0, 1, [](Canvas& c, int) {
        c.round_rect(0, 0, 48, 48, 5, ink);
        c.round_rect(2, 2, 44, 44, 4, steel);
        c.round_rect(6, 6, 36, 36, 3, shade(steel, 0.2));
    });
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "s_obj_wall_dinamic_element_" + std::to_string(n);
        // The painter doesn't use n, so the four names get the same picture.
        add(art, name, 12, 12, 6, 6, 1,
            [](Canvas& c, int) { c.outlined_circle(6, 6, 3.5, 0xD0D0D0, 2); });
    }
    add(art, "s_wall_dinamic_2_element_1", 20, 20, 10, 10, 1, [](Canvas& c, int) {
        c.outlined_circle(10, 10, 7, 0xFFFFFF, 2);
        c.line(6, 10, 14, 10, 2.5, ink);
    });
    add(art, "s_obj_wall_conveer", 48, 48, 0, 0, 4, [](Canvas& c, int f) {
        c.round_rect(0, 0, 48, 48, 10, ink);
        c.round_rect(2, 2, 44, 44, 8, 0x505050);
        for (int k = -1; k < 4; ++k) {
            // Marks stand 12 apart and move 3 per frame, so four frames make exactly one step and
            // the loop has no jump. Change the spacing, the step and the frame count together.
            const double x = k * 12 + f * 3 + 4;
            c.polygon({{x, 6}, {x + 6, 6}, {x + 10, 12}, {x + 4, 12}}, gold);
        }
        c.circle(12, 30, 7, shade(steel, -0.1));
        c.circle(36, 30, 7, shade(steel, -0.1));
    });
    add(art, "s_obj_wall_chain", 48, 48, 0, 0, 3, [](Canvas& c, int f) {
        c.rect(0, 0, 48, 48, ink);
        // The plate gets lighter over the three frames, from -0.3 to -0.14, while the links stay
        // put.
        c.rect(2, 2, 44, 44, shade(steel, -0.3 + f * 0.08));
        for (int k = 0; k < 3; ++k)
            c.outlined_ellipse(24, 8 + k * 16, 6, 9, steel, 2);
    });
    add(art, "s_particle_wall_chain", 48, 48, 24, 24, 1,
        [](Canvas& c, int) { c.outlined_ellipse(24, 24, 8, 14, steel, 2); });
    add(art, "s_obj_key", 32, 32, 16, 16, 1, [](Canvas& c, int) { key(c, gold); });
    add(art, "s_obj_finish", 96, 96, 48, 48, 2, flag);
    add(art, "s_obj_finish_air", 96, 96, 48, 48, 2, flag);
    add(art, "s_obj_finish_chain", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        c.outlined_ellipse(24, 24, 12, 18, steel, 3);
        c.ellipse(24, 24, 5, 10, 0, 0);
    });
    add(art, "s_obj_jumper", 48, 24, 24, 24, 2, [](Canvas& c, int f) {
        // The plate is at 8 in frame 0 and at 0 in frame 1, the sprung one. The origin is on the
        // bottom edge, so the foot keeps its place.
        const double top = f == 0 ? 8 : 0;
        for (int k = 0; k < 3; ++k)
            c.outlined_line(12, 20 - k * 4 - top / 3, 36, 18 - k * 4 - top / 3, 2, steel, 1.5);
        c.outlined_round_rect(4, top, 40, 6, 3, signal);
        c.outlined_round_rect(6, 19, 36, 5, 2, shade(steel, -0.3));
    });
    add(art, "s_obj_portal", 64, 96, 32, 48, 4, [](Canvas& c, int f) {
        // Three rings get brighter inward and shrink as the frame grows. The smallest is 5 by 12,
        // at k = 2 in frame 3, and from frame 8 on its width would no longer be positive.
        c.outlined_ellipse(32, 48, 26, 44, 0xE040A0);
        for (int k = 0; k < 3; ++k)
            c.ellipse(32, 48, 20 - k * 6 - f, 38 - k * 10 - f * 2, shade(0xFF60C0, 0.15 * k));
    });
    add(art, "s_obj_laser_ray", 2, 48, 1, 48, 1,
        [](Canvas& c, int) { c.rect(0, 0, 2, 48, 0xFFFFFF); });
    add(art, "s_item_gold", 32, 32, 16, 16, 1, [](Canvas& c, int) {
        c.outlined_circle(16, 16, 11, gold);
        c.circle(16, 16, 7, shade(gold, 0.3));
        c.line(16, 10, 16, 22, 3, shade(gold, -0.3));
    });
    add(art, "s_item_crystal", 32, 32, 16, 16, 1, [](Canvas& c, int) {
        c.outlined_polygon({{16, 3}, {27, 13}, {16, 29}, {5, 13}}, glass);
        c.polygon({{16, 3}, {21, 13}, {16, 29}, {11, 13}}, shade(glass, 0.4));
    });
    // The count and the painter go together: frames run from 0 to 32.
    add(art, "s_obj_secret_skin", 48, 48, 24, 24, secret_pictures, secret_picture);
    // A secret cover is pale stone, so the theme's tint makes it the colour of the level's
    // back wall and the nook behind it passes for solid rock.
    add(art, "s_secret_area", 48, 48, 0, 0, 1,
        [](Canvas& c, int) { stone_block(c, 48, 48, 0xE8E8E8, 5); });

    // The rooms' own tileset: plain stone, and the glazed stone of slick walls.
    add(art, "walls", 48, 48, 0, 0, 2, [](Canvas& c, int f) {
        if (f == 0)
            return stone_block(c, 48, 48, stone, 3);
        slick_block(c);
    });
    // Uses the same painter as frame 1 of the tileset above, so both kinds of slick wall look
    // alike.
    add(art, "s_obj_wall_static_slick", 48, 48, 0, 0, 1, [](Canvas& c, int) { slick_block(c); });
    // Tilesets of the wall layers: front walls, the darker back wall, the border.
    const std::pair<const char*, Color> sets[] = {
        {"ts_wall_48", stone}, {"ts_back_48", shade(stone, -0.4)}, {"ts_border_48", 0x4878A0}};
    // The colour is copied into each painter, because the table of sets is local and gone once
    // this function returns.
    for (const auto& [name, colour] : sets)
        add(art, name, 48, 48, 0, 0, 16, [base = colour](Canvas& c, int f) { tiles(c, f, base); });
}

} // namespace qx3
