/*
 * Appends the HUD's pictures to a list of art entries: pointer, kill mark, score plate, skill
 * icons, card backdrops, tick, weapon marks and padlock. Each entry carries its size, origin and
 * frame count with a small painter, which draws only when it is called with a canvas and a frame.
 * The skill icons share one painter that lays down a coloured tile and then a glyph chosen from a
 * table. Painters with several frames rely on the count given beside them.
 */
#include "assets/hud_art.h"

#include "assets/canvas.h"

namespace qx3 {
namespace {

// Pale and warm fill the shapes meant to stand out, dark makes holes and plates, and trail fills
// just the losing score plate.
constexpr Color pale = 0xF0E8E0, warm = 0x30B0F0, dark = 0x201818, trail = 0x3030C0;

// Takes the painter by value and moves it into the new entry. The empty braces leave the last part
// of the entry's description at its default.
void add(std::vector<Art>& art, const char* name, int w, int h, double xo, double yo, int frames,
         std::function<void(Canvas&, int)> paint)
{
    art.push_back({{name, w, h, xo, yo, frames, {}}, std::move(paint)});
}

// The glyphs on the skill icons, one per kind of boost.
enum class Glyph {
    empty,
    sword,
    shield,
    gun,
    cross,
    bolt,
    drop,
    wings,
    jet,
    heart,
    arrow,
    quad,
    saw,
    star
};

// Coordinates are absolute, for a 128 pixel icon centred on (64, 64). The tile under the glyph
// spans 12 to 116, so a new shape should keep inside that. Each case returns by itself, and a
// value without a case would leave the tile bare.
void glyph(Canvas& c, Glyph g)
{
    switch (g) {
    case Glyph::empty:
        c.circle(64, 64, 20, dark, 0.5);
        return;
    case Glyph::sword:
        // The blade points up; the guard is drawn over its base and the grip over the guard.
        c.outlined_polygon({{64, 20}, {74, 80}, {54, 80}}, pale);
        c.outlined_line(44, 84, 84, 84, 8, warm);
        c.outlined_line(64, 88, 64, 106, 8, dark);
        return;
    case Glyph::shield:
        c.outlined_polygon({{64, 22}, {98, 34}, {92, 78}, {64, 106}, {36, 78}, {30, 34}}, pale);
        return;
    case Glyph::gun:
        c.outlined_round_rect(28, 50, 72, 20, 6, pale);
        c.outlined_round_rect(36, 66, 18, 30, 4, dark);
        return;
    case Glyph::cross:
        // Both bars are 72 by 20 and centred on 64, one upright and one lying.
        c.outlined_round_rect(54, 28, 20, 72, 4, pale);
        c.outlined_round_rect(28, 54, 72, 20, 4, pale);
        return;
    case Glyph::bolt:
        c.outlined_polygon({{72, 18}, {40, 70}, {62, 70}, {54, 110}, {90, 54}, {68, 54}}, warm);
        return;
    case Glyph::drop:
        c.outlined_round_rect(34, 44, 60, 48, 8, pale);
        // A wedge pointing up, clear of the box by 4 pixels.
        c.outlined_polygon({{64, 16}, {80, 40}, {48, 40}}, warm);
        return;
    case Glyph::wings:
        c.outlined_polygon({{64, 60}, {24, 36}, {34, 80}}, pale);
        c.outlined_polygon({{64, 60}, {104, 36}, {94, 80}}, pale);
        return;
    case Glyph::jet:
        c.outlined_round_rect(42, 28, 44, 60, 12, pale);
        c.outlined_polygon({{48, 88}, {80, 88}, {64, 112}}, warm);
        return;
    case Glyph::heart:
        c.outlined_polygon({{64, 104}, {26, 62}, {36, 32}, {64, 46}, {92, 32}, {102, 62}}, pale);
        return;
    case Glyph::arrow:
        c.outlined_polygon({{104, 64}, {64, 28}, {64, 50}, {24, 50}, {24, 78}, {64, 78}, {64, 100}},
                           pale);
        return;
    case Glyph::quad:
        // The remainder picks the column and the quotient the row: i = 3 lands at (68, 68) and
        // ends at 96, so the four squares fill 32 to 96, evenly about the centre.
        for (int i = 0; i < 4; ++i)
            c.outlined_round_rect(32 + 36 * (i % 2), 32 + 36 * (i / 2), 28, 28, 6, pale);
        return;
    case Glyph::saw:
        // Points alternate between six teeth about 49 from the centre and six notches about 28
        // from it; keep that alternation when changing the outline.
        c.outlined_polygon({{64, 16},
                            {76, 40},
                            {104, 36},
                            {92, 60},
                            {110, 82},
                            {82, 86},
                            {72, 112},
                            {56, 90},
                            {28, 100},
                            {34, 72},
                            {16, 54},
                            {44, 44}},
                           pale);
        // The hub goes on after the blade, which would otherwise paint over it.
        c.circle(64, 64, 10, dark);
        return;
    case Glyph::star:
        // Five tips and five inner corners in turn, mirrored about x = 64.
        c.outlined_polygon({{64, 16},
                            {76, 50},
                            {110, 52},
                            {82, 74},
                            {92, 108},
                            {64, 88},
                            {36, 108},
                            {46, 74},
                            {18, 52},
                            {52, 50}},
                           warm);
        return;
    }
}

// One row makes one icon. The struct is small and copied into its painter, and its name points at
// a string literal.
struct SkillIcon {
    const char* name;
    Color tile;
    Glyph glyph;
};

// Every skill's icon: a tile in the colour of its family and its glyph, 128 px, centred.
constexpr SkillIcon skill_icons[] = {
    {"s_art_empty", 0x606060, Glyph::empty},        {"s_art_damage", 0x3030C0, Glyph::sword},
    {"s_art_shield", 0xC08030, Glyph::shield},      {"s_art_weapon_blaster", 0x3090D0, Glyph::gun},
    {"s_art_weapon_rocket", 0x3060D0, Glyph::gun},  {"s_art_weapon_railgun", 0xD06030, Glyph::gun},
    {"s_art_weapon_bfg", 0x30C060, Glyph::gun},     {"s_art_weapon_laser", 0x3030E0, Glyph::gun},
    {"s_art_weapon_grenade", 0x308060, Glyph::gun}, {"s_art_health", 0x30A030, Glyph::cross},
    {"s_art_shoot_speed", 0x2080E0, Glyph::bolt},   {"s_art_drop_health", 0x40A040, Glyph::drop},
    {"s_art_drop_weapon", 0x4070A0, Glyph::drop},   {"s_art_double_jump", 0xC0A040, Glyph::wings},
    {"s_art_jetpack_1", 0xA06040, Glyph::jet},      {"s_art_jetpack_2", 0xC04040, Glyph::jet},
    {"s_art_free_respawn", 0x6040C0, Glyph::heart}, {"s_art_boost_speed", 0x40C0E0, Glyph::arrow},
    {"s_art_quad_damage", 0xC040A0, Glyph::quad},   {"s_art_saw", 0x405080, Glyph::saw},
    {"s_art_cheat", 0x20A0C0, Glyph::star},
};

// The backdrops behind icons and guns on cards: a few tilted plates to tell cards apart.
constexpr int art_backs = 4;

} // namespace

// The entries are appended in the order written here.
void add_hud_art(std::vector<Art>& art)
{
    // Points right at angle 0; drawn turned toward the goal.
    add(art, "s_ui_cursor", 48, 48, 24, 24, 1, [](Canvas& c, int) {
        // The tip at (44, 24) lies on the same row as the origin (24, 24), so turning the picture
        // swings the tip around the origin and keeps it on the line of aim.
        c.outlined_polygon({{44, 24}, {8, 6}, {16, 24}, {8, 42}}, warm, 3);
    });
    // A skull.
    add(art, "s_ui_kill", 64, 64, 32, 32, 1, [](Canvas& c, int) {
        c.outlined_circle(32, 28, 22, pale, 3);
        // The jaw has no rim of its own, so it covers the skull's lower outline and the two parts
        // read as one.
        c.rect(22, 42, 20, 14, pale);
        c.circle(24, 28, 6, dark);
        c.circle(40, 28, 6, dark);
        // Two dark gaps split the jaw into teeth.
        c.rect(28, 46, 3, 8, dark);
        c.rect(34, 46, 3, 8, dark);
    });
    // The score plate: frame 0 while the hero's side leads or ties, 1 while it trails.
    add(art, "s_ui_frag", 192, 80, 96, 40, 2, [](Canvas& c, int frame) {
        c.outlined_round_rect(4, 4, 184, 72, 16, frame == 1 ? trail : dark, 3);
    });
    // The tile has to be painted before the glyph. The icon is captured by value, so each painter
    // keeps its own row.
    for (const SkillIcon& icon : skill_icons)
        add(art, icon.name, 128, 128, 64, 64, 1, [icon](Canvas& c, int) {
            c.outlined_round_rect(12, 12, 104, 104, 24, icon.tile, 3);
            glyph(c, icon.glyph);
        });
    // Drawn tinted; pale so the tint shows.
    add(art, "s_art_bg", 192, 192, 96, 96, art_backs, [](Canvas& c, int frame) {
        // Slides each corner along its side, clockwise: frame 0 is nearly square, and in frame 3,
        // with t = 30, the first corner has moved from (24, 20) to (54, 20). Four frames stay well
        // inside the 192 pixels.
        const double t = 10 * frame;
        c.polygon({{24 + t, 20}, {176, 28 + t}, {168 - t, 172}, {16, 164 - t}}, 0xFFFFFF);
    });
    // A tick on a disc.
    add(art, "s_ui_equip", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        c.outlined_circle(48, 48, 40, 0x30B030, 3);
        // The two strokes share the point (42, 64), which closes the corner of the tick.
        c.line(28, 50, 42, 64, 10, pale);
        c.line(42, 64, 70, 32, 10, pale);
    });
    // Blaster, rocket, railgun, bfg, laser, grenade.
    add(art, "s_weapon_type", 64, 64, 32, 32, 6, [](Canvas& c, int frame) {
        // Every frame starts from the same dark disc, so the marks differ only in what the switch
        // adds.
        c.outlined_circle(32, 32, 28, dark, 3);
        switch (frame) {
        case 0:
            c.circle(32, 32, 10, warm);
            break;
        case 1:
            c.polygon({{52, 32}, {20, 20}, {20, 44}}, warm);
            break;
        case 2:
            c.line(12, 32, 52, 32, 6, warm);
            break;
        case 3:
            c.circle(32, 32, 18, 0x30E060);
            break;
        case 4:
            c.line(12, 40, 52, 24, 4, 0x3030F0);
            break;
        // Frame 5, the grenade: a round body with a pale neck on top. A seventh frame would also
        // end up here until it got a case.
        default:
            c.circle(32, 36, 12, 0x308030);
            c.rect(28, 16, 8, 10, pale);
            break;
        }
    });
    // A padlock.
    add(art, "s_ui_lock", 96, 96, 48, 48, 1, [](Canvas& c, int) {
        // The shackle goes in first: its legs run down to 44 and the body starts at 42, so the
        // body hides their ends.
        c.outlined_line(32, 44, 32, 28, 8, 0xA0A0A0);
        c.outlined_line(64, 44, 64, 28, 8, 0xA0A0A0);
        c.outlined_line(32, 24, 64, 24, 8, 0xA0A0A0);
        c.outlined_round_rect(20, 42, 56, 44, 8, 0x30B0E0, 3);
        c.circle(48, 62, 6, dark);
    });
}

} // namespace qx3
