/*
 * Shows the player's totals as three lines of picture, name and count, with a button to the secret
 * gallery. The lines are drawn from g.ds_stats at every draw and keep no copy. The screen
 * remembers where it was opened from for its back button, and the gallery it opens gets its own
 * back button turned to lead here.
 */
#include "screens/stats_screen.h"

#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "screens/button_look.h"
#include "screens/menu_buttons.h"
#include "screens/secret_gallery.h"
#include "screens/settings.h"
#include "ui/b_back.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"
#include "ui/text.h"

#include <string>

namespace qx3 {

namespace {

constexpr double veil_alpha = 0.7;
// The back button keeps its own tint over the dimmed backdrop.
constexpr Color back_tint = 4210891;
constexpr double line_gap = 130, picture_left = 220, count_left = 60;
constexpr double picture_height = 96;

// One line: its picture sized to a common height, its translated name, and its count with
// what it is out of, when it is out of anything.
void stat_line(Game& g, double x, double y, const char* name, const char* picture, int count,
               int out_of = -1)
{
    const SpriteId sprite = g.sprites.find(picture);
    const int h = sc_sh(g, sprite);
    // A picture 48 high is drawn at 2 and one 192 high at 0.5. A height of 0 falls back to 1,
    // which avoids a division by zero.
    const double s = h > 0 ? picture_height / h : 1;
    g.draw.sprite(sprite, 0, x - picture_left, y, s, s);
    sc_locale_draw_text(g, name, x - picture_left + 72, y, {.scale = 0.45, .halign = align_left});
    std::string text = std::to_string(count);
    // The default of -1 leaves the total out; a total of 0 is still written, as "/0".
    if (out_of >= 0)
        text += "/" + std::to_string(out_of);
    sc_draw_text(g, text, x + picture_left + count_left, y,
                 {.scale = 0.6, .halign = align_right, .font = font_2});
}

} // namespace

void sc_ui_stats(Game& g)
{
    // Read before anything is built, while the screen the player came from is still the one shown.
    const int back_to = sc_screen_shown(g);
    g.ui_tag = screen_stats;
    auto& veil = ui_instance_create<st_ui_color>(g, 0, 0);
    veil.color = c_black;
    veil.alpha = veil_alpha;
    sc_ui_menu_gradient(g);
    ui_instance_create<st_ui_stats>(g, g.sW / 2.0, g.sH / 2.0);
    auto& back = ui_instance_create<b_back>(g, 64, g.sH - 64.0);
    back.ui_return = back_to;
    back.backdrop_tinted = false;
    back.tint = back_tint;
    ui_instance_create<b_secret>(g, g.sW - 136.0, g.sH - 72.0);
}

void st_ui_stats::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    const auto& s = g.ds_stats;
    sc_locale_draw_text(g, "stats", x, 80, {.scale = 0.7, .angle = 5});
    // The three lines stand at y - 110, y + 20 and y + 150, which leaves room for the title at the
    // top.
    const double top = y - line_gap + 20;
    stat_line(g, x, top, "monsters", "s_enemy_ground_1_green", s.kill.monster);
    // The number of stages serves as the total for bosses.
    stat_line(g, x, top + line_gap, "bosses", "s_boss_avatar_1", s.kill.boss, g.ds_stage.stage);
    const double medal_y = top + 2 * line_gap;
    // Drawn before the line so that it lies behind the medal. Its scale is fixed, while the
    // medal's follows from its picture's height.
    g.draw.sprite(g.sprites.find("s_ui_medal_effect"), 0, x - picture_left, medal_y, 0.8, 0.8);
    stat_line(g, x, medal_y, "challenges", "s_ui_medal", s.medal, g.ds_challenge.count);
}

void b_secret::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_secret");
}

void b_secret::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press) {
        // The press just starts the flash; the screens change in the event handed to it.
        sc_flash_on(*this, timer_button_black);
    } else if (n == timer_button_black) {
        Game& g = game();
        // A gallery built earlier is cleared first, so that its elements do not stand there twice.
        sc_ui_clear(g, screen_secret);
        sc_ui_secret(g);
        // This must follow the building, which creates the gallery's back button. The check of the
        // screen code keeps the statistics' own back button on its way to the screen it was opened
        // from.
        for (b_back* back : g.all<b_back>())
            if (back->ui_type == screen_secret)
                back->ui_return = screen_stats;
        sc_ui_show(g, screen_secret);
    }
}

void b_secret::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    sc_locale_draw_text(g, "secret", x + 28, y - 24, {.scale = 0.4, .angle = -3});
    g.draw.sprite(g.sprites.find("s_obj_secret_skin"), 0, x - 48, y, 1, 1);
    // Counted at every draw, so a newly found secret shows without rebuilding the screen.
    const std::string count =
        std::to_string(sc_secret_found_count(g)) + "/" + std::to_string(g.ds_secret.count);
    sc_draw_text(g, count, x + 28, y + 16, {.scale = 0.45, .font = font_2});
}

} // namespace qx3
