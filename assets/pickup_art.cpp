/*
 * Draws the pickup icons and the meat pictures on 48 by 48 canvases and adds them to the catalogue
 * with their origin at the centre. The icons have a single frame, so small lambdas drop the frame
 * number, while the two meat pictures take it and bend their shape by it.
 */
#include "assets/pickup_art.h"

#include "assets/palette.h"

namespace qx3 {
namespace {

constexpr Color white = 0xF0F0F0, flesh = 0x4040C8, bone = 0xD8E8F0, violet = 0xE040A0;
constexpr int meat_frames = 4;

void medkit(Canvas& c)
{
    c.outlined_round_rect(6, 10, 36, 30, 6, white);
    c.round_rect(18, 4, 12, 8, 3, shade(white, -0.3));
    c.rect(21, 15, 6, 20, signal);
    c.rect(14, 22, 20, 6, signal);
}

void shield(Canvas& c)
{
    c.outlined_polygon({{24, 4}, {42, 10}, {38, 32}, {24, 44}, {10, 32}, {6, 10}}, glass);
    c.polygon({{24, 10}, {36, 14}, {33, 30}, {24, 38}}, shade(glass, 0.35));
}

// The tanks share 30 pixels evenly: two nozzles give w = 15 and tanks 13 wide at x 9 and 24, three
// give w = 10 and tanks 8 wide. A flame is w - 6 wide, so with five nozzles it would have no width
// left.
void jetpack(Canvas& c, Color tank, int nozzles)
{
    const double w = 30.0 / nozzles;
    for (int k = 0; k < nozzles; ++k) {
        const double x = 9 + k * w;
        c.outlined_round_rect(x, 6, w - 2, 28, 5, tank);
        c.polygon({{x + 2, 34}, {x + w - 4, 34}, {x + w / 2 - 1, 44}}, lava);
    }
    c.rect(9, 16, 30, 3, shade(tank, -0.4));
}

void wings(Canvas& c)
{
    // One list of points serves both wings, mirrored about x = 24: side -1 reaches out to x 2,
    // side 1 to x 46.
    for (int side : {-1, 1}) {
        const double x = 24 + side * 4;
        c.outlined_polygon(
            {{x, 18}, {x + side * 18, 6}, {x + side * 14, 22}, {x + side * 18, 30}, {x, 30}},
            white);
    }
    c.outlined_line(24, 14, 24, 40, 4, gold);
    c.polygon({{16, 38}, {24, 46}, {32, 38}}, gold);
}

void quad(Canvas& c)
{
    c.outlined_circle(24, 24, 19, violet);
    c.circle(24, 24, 13, shade(violet, 0.3));
    c.rect(14, 20, 20, 8, white);
    c.rect(20, 14, 8, 20, white);
}

// A lump of meat, a little different in each frame; the bones are a frame of their own.
void meat(Canvas& c, int f)
{
    // Over the four frames d is 0, 3, 6 and 9 and pulls four corners inwards, so (8, 14) has
    // become (17, 14) in the last.
    const double d = f * 3;
    c.polygon({{8 + d, 14}, {30, 6 + d}, {42, 18}, {38 - d, 38}, {14, 40}, {6, 28 - d}}, flesh);
    c.ellipse(22, 24, 9, 6 + f, shade(flesh, 0.25));
}

void bones(Canvas& c, int f)
{
    const double d = f * 3;
    c.line(12 + d, 30, 34, 16 + d, 4, bone);
    c.circle(12 + d, 30, 4, bone);
    c.circle(34, 16 + d, 4, bone);
}

} // namespace

void add_pickup_art(std::vector<Art>& art)
{
    add(art, "s_item_health", 48, 48, 24, 24, 1, [](Canvas& c, int) { medkit(c); });
    add(art, "s_item_shield", 48, 48, 24, 24, 1, [](Canvas& c, int) { shield(c); });
    add(art, "s_item_jetpack", 48, 48, 24, 24, 1, [](Canvas& c, int) { jetpack(c, steel, 2); });
    add(art, "s_item_jetpack_big", 48, 48, 24, 24, 1, [](Canvas& c, int) { jetpack(c, gold, 3); });
    add(art, "s_item_double_jump", 48, 48, 24, 24, 1, [](Canvas& c, int) { wings(c); });
    add(art, "s_item_quad_damage", 48, 48, 24, 24, 1, [](Canvas& c, int) { quad(c); });
    add(art, "s_obj_meat", 48, 48, 24, 24, meat_frames, meat);
    add(art, "s_obj_meat_bones", 48, 48, 24, 24, meat_frames, bones);
}

} // namespace qx3
