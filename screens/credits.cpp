/*
 * Draws the credits as fixed text at fixed places. on_create fills the music list once, and each
 * draw of the active sticker writes the makers' lines and then one block per music author.
 */
#include "screens/credits.h"

#include "core/game.h"
#include "ui/text.h"

namespace qx3 {

namespace {

constexpr double line_step = 64;
constexpr Color label_color = 0xB0A8A0;

void line(World& w, const std::string& text, double x, double y, double scale,
          Color color = c_white)
{
    sc_draw_text(w, text, x, y, {.scale = scale, .color = color, .halign = align_left});
}

// "by", the author's name and a colon, then the titles one to a line.
void author_block(World& w, const CreditsMusic& m, const MusicAuthor& a)
{
    line(w, "by " + a.author + ":", a.x, a.y, m.author_scale);
    // The step follows the text scale: a block at y 300 has its first title at 325.6 (64 * 0.4
    // lower) and the next ones 17.28 apart.
    double y = a.y + line_step * m.author_scale;
    for (const std::string& t : a.track) {
        line(w, t, a.x, y, m.track_scale, label_color);
        y += line_step * m.track_scale;
    }
}

} // namespace

CreditsMusic sc_credits_music()
{
    // Blocks don't push each other down: the third starts 120 below the second in the same column,
    // so a sixth title in the second, at 412, would run into it.
    return {.authors = {{120,
                         300,
                         "Oren Vael",
                         {"iron rain", "the long corridor", "red circuit", "last light",
                          "overclock", "boss in the machine", "quiet before"}},
                        {720, 300, "Mira Ostrand", {"menu at dusk"}},
                        {720, 420, "Teo Halvik", {"tutorial drums"}}}};
}

void st_ui_credits::on_create()
{
    music = sc_credits_music();
}

void st_ui_credits::on_draw_gui()
{
    if (!active)
        return;
    World& w = world();
    line(w, "game by", 120, 140, 0.3, label_color);
    line(w, "Quarry Three Games", 300, 140, 0.45);
    line(w, "art", 720, 140, 0.3, label_color);
    line(w, "Lina Sorvek", 720, 140 + line_step * 0.3, 0.45);
    for (const MusicAuthor& a : music.authors)
        author_block(w, music, a);
}

} // namespace qx3
