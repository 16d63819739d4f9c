#include "assets/creature_art.h"

#include "assets/palette.h"
#include "engine/maths.h"

#include <cmath>
#include <string>

namespace qx3 {
namespace {

// A tier's hide, the colour of the marks its walkers leave, and its eyes: the black tier's
// glow red.
struct Hide {
    const char* name;
    Color body, eye;
};

constexpr Color eye_white = 0xFFFFFF, eye_glow = 0x2848FF, tooth = 0xF0F8FF;

const Hide green{"green", 11847778, eye_white}, yellow{"yellow", 6468808, eye_white},
    red{"red", 7758536, eye_white}, violet{"violet", 13132468, eye_white},
    black{"black", 0x3A3638, eye_glow};

constexpr int walker_size = 80, flyer_size = 96;

// ---- Walkers ----

// Leg swing and body lift of each pose: stand, stride, other stride, jump.
struct Pose {
    double front_leg, back_leg, lift;
};
constexpr Pose poses[] = {{0, 0, 0}, {-8, 7, 2}, {7, -8, 2}, {-9, 5, 5}};

// The frame's pose, and whether it is one of the striking second half.
struct Stance {
    Pose pose;
    bool strike;
};

Stance stance(int frame)
{
    return {poses[frame % 4], frame >= 4};
}

// An eye looking left; a striking eye frowns under a brow.
void eye(Canvas& c, const Hide& h, double x, double y, double r, bool strike)
{
    c.outlined_ellipse(x, y, r, r * 1.15, h.eye, 2);
    c.circle(x - r * 0.3, y + r * 0.15, r * 0.5, ink);
    c.circle(x - r * 0.45, y - r * 0.1, r * 0.15, 0xFFFFFF);
    if (strike)
        c.line(x - r * 1.1, y - r * 1.2, x + r * 1.1, y - r * 0.5, 3, ink);
}

// A closed mouth is a line; a striking one gapes with teeth top and bottom.
void mouth(Canvas& c, double x, double y, double w, bool strike)
{
    if (!strike)
        return c.line(x - w / 2, y, x + w / 2, y + 1, 2, ink);
    c.outlined_ellipse(x, y, w / 2, w * 0.4, shade(ink, 0.2), 2);
    for (double t : {-0.3, 0.05, 0.4}) {
        const double tx = x + t * w / 2 * 1.6 - w * 0.1;
        c.polygon({{tx - 2.5, y - w * 0.32}, {tx + 2.5, y - w * 0.32}, {tx, y - w * 0.08}}, tooth);
        c.polygon({{tx - 2, y + w * 0.32}, {tx + 2, y + w * 0.32}, {tx, y + w * 0.12}}, tooth);
    }
}

// A leg from the hip to a foot on the floor, the back one a shade darker.
void leg(Canvas& c, double hip_x, double hip_y, double swing, double foot_y, double width,
         Color color)
{
    c.outlined_line(hip_x, hip_y, hip_x + swing, foot_y, width, color);
    c.outlined_ellipse(hip_x + swing - 2, foot_y, width * 0.75, width * 0.45, shade(color, -0.2),
                       2);
}

// A round hopper: one big eye, feelers and two stubby legs.
void blob_walker(Canvas& c, const Hide& h, int frame)
{
    const auto [p, strike] = stance(frame);
    const double lean = strike ? -3 : 0, top = 46 - p.lift, foot = 76 - p.lift * 1.5;
    leg(c, 46, top + 16, p.back_leg, foot, 9, shade(h.body, -0.3));
    for (double side : {-1.0, 1.0}) {
        const double tip_x = 38 + lean + side * 9 - 4, tip_y = top - 38 + (strike ? 3 : 0);
        c.outlined_line(40 + lean + side * 5, top - 20, tip_x, tip_y, 3, shade(h.body, -0.2), 2);
        c.outlined_circle(tip_x, tip_y, 3.5, shade(h.body, 0.3), 2);
    }
    c.outlined_ellipse(40 + lean, top, 27, 25, h.body);
    c.ellipse(44 + lean, top + 9, 15, 12, shade(h.body, 0.3));
    c.ellipse(31 + lean, top - 13, 9, 5, shade(h.body, 0.45));
    leg(c, 32, top + 18, p.front_leg, foot, 9, h.body);
    eye(c, h, 28 + lean, top - 5, 9, strike);
    mouth(c, 25 + lean, top + 12, strike ? 16 : 10, strike);
}

// A tall horned brute with long arms that reach forward to strike.
void brute_walker(Canvas& c, const Hide& h, int frame)
{
    const auto [p, strike] = stance(frame);
    const double top = 16 - p.lift, foot = 77 - p.lift * 1.5;
    const Color dark = shade(h.body, -0.3);
    const Point back_hand = strike ? Point{14, top + 20} : Point{56 - p.front_leg * 0.5, top + 40};
    const Point front_hand = strike ? Point{8, top + 30} : Point{16 + p.front_leg * 0.5, top + 40};
    c.outlined_line(50, top + 24, back_hand.x, back_hand.y, 8, dark);
    leg(c, 46, top + 44, p.back_leg, foot, 10, dark);
    c.outlined_polygon({{28, top + 6}, {20, top - 12}, {34, top + 2}}, shade(h.body, 0.5));
    c.outlined_polygon({{48, top + 2}, {58, top - 14}, {56, top + 8}}, shade(h.body, 0.5));
    c.outlined_round_rect(22, top, 36, 50, 15, h.body);
    c.round_rect(27, top + 26, 22, 18, 8, shade(h.body, 0.3));
    c.ellipse(32, top + 8, 7, 4, shade(h.body, 0.45));
    leg(c, 32, top + 46, p.front_leg, foot, 10, h.body);
    eye(c, h, 28, top + 14, 5, strike);
    eye(c, h, 41, top + 14, 5, strike);
    mouth(c, 33, top + 28, strike ? 18 : 12, strike);
    c.outlined_line(26, top + 26, front_hand.x, front_hand.y, 8, h.body);
    for (double k : {-1.0, 0.0, 1.0})
        c.outlined_polygon({{front_hand.x - 2, front_hand.y + k * 4 - 2},
                            {front_hand.x - 9, front_hand.y + k * 5},
                            {front_hand.x - 2, front_hand.y + k * 4 + 2}},
                           tooth, 1.5);
}

// A low crawler on four legs with a spiked back and jaws that snap open to strike.
void crawler_walker(Canvas& c, const Hide& h, int frame)
{
    const auto [p, strike] = stance(frame);
    const double mid = 54 - p.lift, foot = 77 - p.lift;
    const Color dark = shade(h.body, -0.3);
    for (double x : {30.0, 56.0})
        leg(c, x, mid + 6, x == 30 ? p.back_leg : p.front_leg, foot, 7, dark);
    for (int k = 0; k < 4; ++k) {
        const double x = 26 + k * 11;
        c.outlined_polygon({{x, mid - 10}, {x + 5, mid - 28 + (k % 2) * 5}, {x + 10, mid - 10}},
                           shade(h.body, 0.45), 2);
    }
    c.outlined_ellipse(44, mid, 30, 17, h.body);
    c.ellipse(46, mid + 7, 20, 7, shade(h.body, 0.3));
    for (double x : {38.0, 64.0})
        leg(c, x, mid + 8, x == 38 ? p.front_leg : p.back_leg, foot, 7, h.body);
    const double gape = strike ? 9 : 2;
    c.outlined_polygon({{14, mid - 2}, {2, mid - 4 - gape}, {8, mid - 8}}, tooth, 2);
    c.outlined_polygon({{14, mid + 4}, {2, mid + 6 + gape}, {8, mid + 10}}, tooth, 2);
    c.outlined_circle(17, mid + 1, 12, shade(h.body, 0.1));
    eye(c, h, 13, mid - 3, 4.5, strike);
    eye(c, h, 22, mid - 5, 4.5, strike);
}

using WalkerPaint = void (*)(Canvas&, const Hide&, int);

// ---- Flyers ----

// Wing lift of each beat: up, level, down, level.
constexpr double beats[] = {-1, 0, 1, 0};

// A membrane wing from the shoulder to its tip, its trailing edge scalloped.
void bat_wing(Canvas& c, double side, double beat, Color color)
{
    const double sx = 48 + side * 12, tip_x = 48 + side * 44, tip_y = 40 + beat * 22;
    c.outlined_polygon({{sx, 38},
                        {tip_x, tip_y},
                        {48 + side * 36, tip_y + 14 - beat * 4},
                        {48 + side * 28, 50 + beat * 8},
                        {48 + side * 20, 58 + beat * 4},
                        {sx, 56}},
                       color);
}

// A round bat with one staring eye, pointed ears and fangs.
void bat_flyer(Canvas& c, const Hide& h, int frame)
{
    const double beat = beats[frame];
    bat_wing(c, 1, -beat, shade(h.body, -0.35));
    bat_wing(c, -1, beat, shade(h.body, -0.15));
    c.outlined_polygon({{32, 38}, {30, 18}, {44, 30}}, h.body);
    c.outlined_polygon({{54, 30}, {62, 18}, {64, 38}}, h.body);
    c.outlined_circle(48, 50, 22, h.body);
    c.ellipse(52, 60, 12, 8, shade(h.body, 0.3));
    c.ellipse(40, 36, 8, 5, shade(h.body, 0.45));
    eye(c, h, 42, 47, 10, false);
    c.line(32, 62, 46, 64, 2, ink);
    c.outlined_polygon({{35, 62}, {39, 63}, {37, 70}}, tooth, 1.5);
    c.outlined_polygon({{42, 63}, {46, 64}, {44, 71}}, tooth, 1.5);
}

// An oval turned by `angle` degrees, as points for a polygon.
std::vector<Point> oval(double cx, double cy, double rx, double ry, double angle)
{
    std::vector<Point> pts;
    for (int k = 0; k < 24; ++k) {
        const double t = k * 15.0, x = rx * dcos(t), y = ry * dsin(t);
        pts.push_back(
            {cx + x * dcos(angle) - y * dsin(angle), cy + x * dsin(angle) + y * dcos(angle)});
    }
    return pts;
}

// A wasp: glassy wings over a striped sting, a round head with a great eye, legs hanging.
void wasp_flyer(Canvas& c, const Hide& h, int frame)
{
    const double beat = beats[frame];
    c.outlined_polygon(oval(60, 30 + beat * 6, 22, 9, -30 - beat * 25), shade(glass, 0.6), 2);
    for (double k : {0.0, 1.0, 2.0})
        c.outlined_line(38 + k * 6, 60, 34 + k * 6 + beat * 2, 76, 3, shade(h.body, -0.3), 1.5);
    c.outlined_polygon({{78, 52}, {94, 60}, {78, 64}}, shade(h.body, -0.4), 2);
    c.outlined_ellipse(64, 57, 20, 13, h.body);
    for (double x : {58.0, 66.0, 74.0}) {
        const double u = (x - 64) / 20;
        c.ellipse(x, 57, 3, 13 * std::sqrt(1 - u * u) - 1.5, ink, 0.85);
    }
    c.outlined_circle(42, 52, 11, shade(h.body, -0.1));
    c.outlined_polygon(oval(48, 32 - beat * 8, 20, 8, -40 + beat * 25), shade(glass, 0.75), 2);
    c.outlined_circle(24, 50, 12, h.body);
    c.ellipse(20, 43, 5, 3, shade(h.body, 0.45));
    eye(c, h, 19, 50, 6, false);
    c.outlined_line(20, 40, 12, 26 + beat * 2, 2, shade(h.body, -0.3), 1.5);
    c.outlined_circle(12, 26 + beat * 2, 2.5, shade(h.body, 0.3), 1.5);
}

// A floating bell that pulses, its tentacles swaying one way and back.
void jelly_flyer(Canvas& c, const Hide& h, int frame)
{
    const double beat = beats[frame], sway = beats[(frame + 1) % 4];
    const double rx = 30 * (1 + beat * 0.07), ry = 26 * (1 - beat * 0.07), rim = 52;
    for (int k = 0; k < 4; ++k) {
        const double x = 30 + k * 12, bend = sway * (k % 2 == 0 ? 6 : -6);
        const Color arm = shade(h.body, -0.25);
        c.outlined_line(x, rim, x + bend, rim + 13, 5, arm, 2);
        c.outlined_line(x + bend, rim + 13, x - bend * 0.5 + 3, rim + 26, 4, arm, 2);
        c.outlined_line(x - bend * 0.5 + 3, rim + 26, x + bend * 0.5 - 2, rim + 38, 3, arm, 2);
    }
    std::vector<Point> bell;
    for (int k = 0; k <= 12; ++k) {
        const double t = 180 + k * 15.0;
        bell.push_back({48 + rx * dcos(t), rim + ry * dsin(t)});
    }
    for (int k = 0; k <= 6; ++k)
        bell.push_back({48 + rx - k * rx / 3, rim + (k % 2 == 0 ? 2 : 8)});
    c.outlined_polygon(bell, h.body);
    c.ellipse(48, rim - ry * 0.45, rx * 0.55, ry * 0.3, shade(h.body, 0.35));
    c.ellipse(38, rim - ry * 0.7, 8, 4, shade(h.body, 0.6));
    eye(c, h, 36, rim - 8, 6, false);
    eye(c, h, 52, rim - 8, 6, false);
    c.line(38, rim + 2, 48, rim + 2, 2, ink);
}

using FlyerPaint = void (*)(Canvas&, const Hide&, int);

void add_walker(std::vector<Art>& art, int n, const Hide& h, WalkerPaint paint)
{
    add(art, "s_enemy_ground_" + std::to_string(n) + "_" + h.name, walker_size, walker_size,
        walker_size / 2.0, walker_size, 8, [&h, paint](Canvas& c, int f) { paint(c, h, f); },
        {18, 20, 62, 80});
}

void add_flyer(std::vector<Art>& art, int n, const Hide& h, FlyerPaint paint)
{
    add(art, "s_enemy_fly_" + std::to_string(n) + "_" + h.name, flyer_size, flyer_size,
        flyer_size / 2.0, flyer_size / 2.0, 4, [&h, paint](Canvas& c, int f) { paint(c, h, f); },
        {16, 20, 80, 80});
}

} // namespace

void add_creature_art(std::vector<Art>& art)
{
    const WalkerPaint walkers[] = {blob_walker, brute_walker, crawler_walker};
    const FlyerPaint flyers[] = {bat_flyer, wasp_flyer, jelly_flyer};
    for (const Hide* h : {&green, &yellow, &red, &violet})
        for (int n = 1; n <= 3; ++n) {
            add_walker(art, n, *h, walkers[n - 1]);
            add_flyer(art, n, *h, flyers[n - 1]);
        }
    add_walker(art, 1, black, blob_walker);
    add_flyer(art, 1, black, bat_flyer);
}

} // namespace qx3
