/*
 * Adds the hero skins and the hats to a list of art entries, each pairing a sheet's size, origin
 * and frame count with a function that paints one frame. Filling the list draws nothing: a stored
 * function draws when it is called with a canvas and a frame number, from its own copy of one
 * table row. A skin takes its limbs from the pose of that frame and gets its head last, while a
 * hat ignores the frame. The frame count in a skin's entry and the table of poses have to agree.
 */
#include "assets/hero_art.h"

#include "assets/canvas.h"

namespace qx3 {
namespace {

// Chooses the shapes head() draws; long_cut and ears also put something behind the skull, so they
// are tested there twice.
enum class Hair { short_cut, long_cut, spikes, hood, helmet, ears, bald };

// The sprite name points at a string literal, so a copied row stays valid for the whole run.
struct Look {
    const char* sprite;
    Color shirt, trousers, skin, hair;
    Hair style;
};

// The skins of the hero table, each a few colours and a head.
const Look looks[] = {
    {"s_actor_1_qx1", 0x3D2E9B, 0x4A3A2A, 0x9EC8F2, 0x1E2A4A, Hair::short_cut},
    {"s_actor_6_qx1", 0x7B7BFF, 0x4A3A6A, 0xA8CCF5, 0x2050C0, Hair::long_cut},
    {"s_actor_3", 0xF0D090, 0x806040, 0xF5E6D8, 0xFFFFF0, Hair::spikes},
    {"s_actor_9", 0xFFE8A0, 0x906848, 0xF5E6D8, 0xFFF4E0, Hair::long_cut},
    {"s_actor_7", 0x303030, 0x202020, 0x8CB4E0, 0x101010, Hair::hood},
    {"s_actor_8", 0x383050, 0x202020, 0x8CB4E0, 0x101010, Hair::hood},
    {"s_actor_4", 0x30C0E0, 0x404860, 0x6A9AD0, 0x203040, Hair::bald},
    {"s_actor_10", 0x60D8F0, 0x503860, 0x9EC8F2, 0x3060C8, Hair::long_cut},
    {"s_actor_20", 0xF0F0F0, 0x181818, 0xF0F0F0, 0x181818, Hair::bald},
    {"s_actor_22", 0xE0E0F8, 0x181818, 0xF0F0F0, 0x181818, Hair::long_cut},
    {"s_actor_16", 0x4040C0, 0x303030, 0x9EC8F2, 0xC030E0, Hair::spikes},
    {"s_actor_19", 0xB060E0, 0x303030, 0x9EC8F2, 0x40E070, Hair::spikes},
    {"s_actor_11", 0x80C0F0, 0x507090, 0x90D8F0, 0x70A0C0, Hair::helmet},
    {"s_actor_12", 0xC090F8, 0x507090, 0x90D8F0, 0x70A0C0, Hair::helmet},
    {"s_actor_15", 0x9A9AA8, 0x505060, 0xE8E8F0, 0x707080, Hair::hood},
    {"s_actor_18", 0x803060, 0x301830, 0xB8D8C8, 0x201020, Hair::long_cut},
    {"s_actor_21", 0x2020A0, 0x202030, 0x8CB4E0, 0x202020, Hair::hood},
    {"s_actor_23", 0x4020A0, 0x202030, 0x8CB4E0, 0x202020, Hair::long_cut},
    {"s_actor_13", 0x70C070, 0x406040, 0x80E080, 0x509050, Hair::ears},
    {"s_actor_25", 0x90D090, 0x406040, 0x80E080, 0x509050, Hair::ears},
    {"s_actor_14", 0x30A050, 0x306040, 0x40B070, 0x207040, Hair::ears},
    {"s_actor_24", 0xA080F0, 0x306040, 0x40B070, 0x207040, Hair::ears},
    {"s_actor_17", 0x2080F0, 0x305080, 0x3A8CF0, 0x1E5AC8, Hair::ears},
    {"s_actor_27", 0xD0A0F0, 0x7060A0, 0xA8CCF5, 0xF0C0FF, Hair::long_cut},
    {"s_actor_2", 0x405870, 0x303848, 0x9EC8F2, 0x203040, Hair::hood},
    {"s_actor_28", 0x605878, 0x303848, 0x9EC8F2, 0x203040, Hair::long_cut},
    {"s_actor_5", 0x306850, 0x504030, 0x8CB4E0, 0x304050, Hair::short_cut},
    {"s_actor_26", 0x407860, 0x504030, 0x8CB4E0, 0x2060A0, Hair::long_cut},
};

// Leg and arm swing of each frame: stand, stride, other stride, jump.
struct Pose {
    // Pixels: a negative swing goes left, the way the hero faces, and a positive lift raises the
    // body.
    double front_leg, back_leg, arm, lift;
};
// Indexed by frame without a range check, so it needs a row for each of the four frames
// add_hero_art declares. In the first stride the front leg swings 10 left and the front arm 8
// right, as in walking; in the jump both reach left.
const Pose poses[] = {{0, 0, 0, 0}, {-10, 9, 8, 2}, {9, -10, -8, 2}, {-12, 6, -14, 6}};

// Draws from back to front around the skull's centre: long hair or ears, skull, hair or headgear,
// then the face. The face comes last so that no fringe or hood can cover the eye.
void head(Canvas& c, const Look& l, double cx, double cy)
{
    const double r = 17;
    // Reaches 24 below the centre where the skull ends at 17, so 7 pixels of hair hang out under
    // it.
    if (l.style == Hair::long_cut)
        c.outlined_round_rect(cx - r + 3, cy - 6, 2 * r - 2, 30, 8, l.hair);
    // Ears go in before the skull, which then hides most of their bases and leaves the tips
    // standing out.
    if (l.style == Hair::ears) {
        c.outlined_polygon({{cx - 12, cy - 10}, {cx - 4, cy - 30}, {cx + 2, cy - 12}}, l.hair);
        c.outlined_polygon({{cx + 2, cy - 12}, {cx + 12, cy - 30}, {cx + 16, cy - 8}}, l.hair);
    }
    c.outlined_circle(cx, cy, r, l.skin);
    switch (l.style) {
    case Hair::short_cut:
    case Hair::long_cut:
        // The fringe comes down lower on the right, which is the back of a head that looks left.
        c.polygon({{cx - r, cy - 2},
                   {cx - r + 2, cy - 12},
                   {cx - 6, cy - r - 2},
                   {cx + 10, cy - r},
                   {cx + r, cy - 6},
                   {cx + r, cy + 8},
                   {cx + 6, cy - 6},
                   {cx - 8, cy - 8}},
                  l.hair);
        break;
    case Hair::spikes:
        c.outlined_polygon({{cx - r, cy - 4},
                            {cx - 14, cy - 26},
                            {cx - 6, cy - 14},
                            {cx, cy - 30},
                            {cx + 6, cy - 14},
                            {cx + 14, cy - 26},
                            {cx + r, cy - 2},
                            {cx + 4, cy - 8}},
                           l.hair, 2);
        break;
    case Hair::hood:
        // Wraps the top and the back down to 14 below the centre and leaves the left side open for
        // the face.
        c.polygon({{cx - r - 1, cy + 4},
                   {cx - r, cy - 8},
                   {cx - 4, cy - r - 2},
                   {cx + 12, cy - r},
                   {cx + r + 2, cy},
                   {cx + r, cy + 14},
                   {cx + 4, cy + 12},
                   {cx + 6, cy - 4},
                   {cx - 10, cy - 4}},
                  l.hair);
        break;
    case Hair::helmet:
        c.outlined_round_rect(cx - r - 1, cy - r - 2, 2 * r + 2, 16, 8, l.hair, 2);
        // A lighter slit on the front half of the helmet, drawn over its lower edge.
        c.rect(cx - r + 2, cy - 6, 14, 4, shade(l.hair, 0.5));
        break;
    case Hair::ears:
    case Hair::bald:
        // Both styles show bare skin on top, so they share a gloss spot; the ears themselves are
        // already drawn.
        c.ellipse(cx + 6, cy - 8, 6, 4, shade(l.skin, 0.35));
        break;
    }
    // The face looks left: one big eye and a mouth on the left half.
    c.ellipse(cx - 7, cy + 1, 4.5, 5.5, 0xFFFFFF);
    // The pupil sits 1.5 left of the middle of the white, which turns the gaze forward.
    c.circle(cx - 8.5, cy + 1.5, 2.5, ink);
    c.line(cx - 12, cy + 10, cx - 5, cy + 10, 2, ink);
}

// All positions are for a 64 by 96 frame, and the order of the calls decides which limb covers
// which.
void paint_hero(Canvas& c, const Look& l, int frame)
{
    const Pose& p = poses[frame];
    const double hip_y = 70 - p.lift, hip_x = 33;
    // Feet rise half as much again as the hips, so the legs tuck in: at lift 6 the hips are at 64
    // and the feet at 84, a leg of 20 instead of the standing 23.
    const double foot_y = 93 - p.lift * 1.5;
    // Back limbs first, a shade darker, then the body, then the front limbs over it.
    c.outlined_line(hip_x + 4, hip_y, hip_x + 4 + p.back_leg, foot_y, 9, shade(l.trousers, -0.3));
    c.outlined_line(hip_x + 8, 50, hip_x + 12 - p.arm, 66, 7, shade(l.skin, -0.25));
    c.outlined_round_rect(18, 44 - p.lift, 30, 30, 9, l.shirt);
    c.rect(20, 62 - p.lift, 26, 4, shade(l.shirt, -0.25));
    // Drawn after the shirt and belt so the near leg overlaps them.
    c.outlined_line(hip_x - 4, hip_y, hip_x - 4 + p.front_leg, foot_y, 9, l.trousers);
    // Set 2 pixels left of the leg's end, so the shoe points forward.
    c.outlined_circle(hip_x - 6 + p.front_leg, foot_y, 4, ink, 0);
    // The back arm subtracts the swing that this one adds, so the two hands move opposite ways.
    c.outlined_line(hip_x - 6, 50 - p.lift, hip_x - 12 + p.arm, 66 - p.lift, 7, l.skin);
    head(c, l, 32, 26 - p.lift);
}

// Each style has its own case in paint_hat; a style without one would leave the canvas untouched.
enum class Hat { cap, beanie, band, point, bow, horns };

struct HatLook {
    const char* sprite;
    Hat style;
    Color color;
};

// The hats that fly off a hero who dies.
const HatLook hats[] = {
    {"s_cap_1", Hat::cap, 0x3D2E9B},      {"s_cap_2", Hat::beanie, 0x405870},
    {"s_cap_4", Hat::cap, 0x30C0E0},      {"s_cap_5", Hat::cap, 0x306850},
    {"s_cap_6", Hat::bow, 0x7B7BFF},      {"s_cap_7", Hat::band, 0x2020C0},
    {"s_cap_8", Hat::band, 0x8020C0},     {"s_cap_9", Hat::bow, 0xF0C0FF},
    {"s_cap_11", Hat::beanie, 0x80C0F0},  {"s_cap_12", Hat::bow, 0xC090F8},
    {"s_cap_15", Hat::point, 0x9A9AA8},   {"s_cap_17", Hat::horns, 0x1E5AC8},
    {"s_cap_18", Hat::point, 0x803060},   {"s_cap_20", Hat::cap, 0x181818},
    {"s_cap_21_1", Hat::band, 0x2020A0},  {"s_cap_21_2", Hat::horns, 0xE0E0E0},
    {"s_cap_21_3", Hat::horns, 0x207040}, {"s_cap_22", Hat::bow, 0x181818},
    {"s_cap_26", Hat::cap, 0x2060A0},     {"s_cap_28", Hat::beanie, 0x605878},
};

// Shapes are laid out for a 48 by 32 canvas and face left like the heroes.
void paint_hat(Canvas& c, const HatLook& h)
{
    switch (h.style) {
    case Hat::cap:
        // The peak sticks out on the left and goes in first, so the crown covers its inner end.
        c.outlined_round_rect(2, 22, 22, 6, 3, shade(h.color, -0.2));
        c.outlined_ellipse(24, 22, 14, 10, h.color);
        c.rect(10, 24, 28, 6, shade(h.color, -0.2));
        break;
    case Hat::beanie:
        c.outlined_ellipse(24, 22, 15, 12, h.color);
        c.outlined_round_rect(8, 22, 32, 8, 3, shade(h.color, 0.3));
        c.outlined_circle(24, 8, 4, shade(h.color, 0.5), 2);
        break;
    case Hat::band:
        c.outlined_round_rect(6, 16, 36, 9, 4, h.color);
        // The knot's tail hangs on the right, behind a head that looks left.
        c.outlined_polygon({{40, 18}, {46, 28}, {38, 24}}, h.color, 2);
        break;
    case Hat::point:
        c.outlined_polygon({{8, 28}, {26, 2}, {40, 28}}, h.color);
        c.outlined_round_rect(2, 26, 44, 5, 2, shade(h.color, -0.3));
        break;
    case Hat::bow:
        c.outlined_polygon({{24, 18}, {8, 8}, {8, 28}}, h.color);
        c.outlined_polygon({{24, 18}, {40, 8}, {40, 28}}, h.color);
        // Covers the point at (24, 18) where the two loops meet.
        c.outlined_circle(24, 18, 5, shade(h.color, 0.3), 2);
        break;
    case Hat::horns:
        // The horns mirror each other about x = 24: 8 pairs with 40, 4 with 44 and 18 with 30.
        c.outlined_polygon({{8, 28}, {4, 6}, {18, 24}}, h.color);
        c.outlined_polygon({{30, 24}, {44, 6}, {40, 28}}, h.color);
        break;
    }
}

} // namespace

// Appends to the list and keeps what it already holds, skins first and hats after them.
void add_hero_art(std::vector<Art>& art)
{
    for (const Look& l : looks) {
        Art a;
        a.info = {l.sprite, 64, 96, 32, 96, 4, {12, 8, 52, 96}};
        // Captured by value, so the painter doesn't depend on the loop once it is stored.
        a.paint = [l](Canvas& c, int frame) { paint_hero(c, l, frame); };
        art.push_back(std::move(a));
    }
    for (const HatLook& h : hats) {
        Art a;
        // The origin is the middle of the picture, unlike a skin's, which is at the feet.
        a.info = {h.sprite, 48, 32, 24, 16, 1, {}};
        a.paint = [h](Canvas& c, int) { paint_hat(c, h); };
        art.push_back(std::move(a));
    }
}

} // namespace qx3
