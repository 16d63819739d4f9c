/*
 * Runs the buttons that leave a level as a chain of frame timers: the press logs and starts a
 * fade, the black screen asks for an ad, and the end of the ad pause does the leaving or the
 * restart. Each stage arms the next. The menu button also picks the screen for the menu room, from
 * the mode just played and the intro's saved progress.
 */
#include "screens/level_buttons.h"

#include "core/controller_total.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "core/locale.h"
#include "core/particle_table.h"
#include "core/screen_codes.h"
#include "level/replay.h"
#include "presentation/blood_marks.h"
#include "presentation/music.h"
#include "screens/ads.h"
#include "screens/analytics.h"
#include "screens/button_look.h"
#include "ui/controller_flash.h"
#include "ui/text.h"
#include "world/pause.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr Color plate_tint = 0x303078;

void draw_plate(button& self, double scale)
{
    if (!self.active)
        return;
    self.world().draw.sprite(self.sprite, 0, self.x, self.y, self.xscale * scale,
                             self.yscale * scale, 0, self.tint, self.alpha);
}

// Does nothing in a room without the level's controller. Otherwise marks are cleared, the pause is
// lifted, and music and particles run again before the caller changes the room.
void leave_level(Game& g)
{
    if (!sc_level_has(g, named_controller_game()))
        return;
    sc_mark(g, cmd_clear);
    sc_pause(g, false);
    sc_music_resume(g);
    sc_particle_system_math(g, cmd_start);
}

// Saves the marks where leave_level clears them, and sets the attempts to 0 before the room starts
// over. In other modes it changes nothing.
void restart_speedrun(Game& g)
{
    if (g.game_mode != mode_speedrun)
        return;
    sc_mark(g, cmd_save);
    sc_music_resume(g);
    sc_replay_forget(g);
    g.attempt = 0;
    g.room_restart();
}

} // namespace

void sc_button_ad_pause(button& self)
{
    Game& g = self.game();
    sc_ads_show(g, ad_interstitial);
    // A configured delay of 0 or less becomes one step, so the timer is armed with a positive
    // count.
    self.timer[timer_ad_pause] = std::max(1, g.ds_setting.ads.delay);
}

int sc_menu_return_screen(Game& g)
{
    // Until the intro is recorded as done, the title comes first whatever the mode; a missing
    // entry counts as not done.
    if (!g.ini(g.ds_ini.game).read_bool("progress", "intro", false))
        return screen_logo;
    switch (g.game_mode) {
    case mode_stage:
        return screen_mode_stage;
    case mode_arena:
    case mode_speedrun:
        return screen_mode_challenge;
    default:
        return screen_main;
    }
}

void b_menu::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_form_1");
    key = vk::escape;
    tint = plate_tint;
}

void b_menu::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_analitics_log(g, "menu");
        sc_flash_on(*this, timer_fade_black);
    } else if (n == timer_fade_black) {
        sc_button_ad_pause(*this);
    } else if (n == timer_ad_pause) {
        leave_level(g);
        // Set before the room changes, since the controller carries the choice of screen to the
        // menu room.
        if (auto* total = g.first<controller_total>())
            total->ui_type = sc_menu_return_screen(g);
        g.ds_secret.current = none;
        g.room_goto("room_menu");
    }
}

void b_menu::on_draw_gui()
{
    if (!active)
        return;
    draw_plate(*this, 1);
    Game& g = game();
    sc_locale_draw_text(g, "menu", x, y, {.scale = 0.5 * sc_locale_resize(g, "menu")});
}

void b_restart_speedrun::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_restart");
    key = vk::rcontrol;
}

void b_restart_speedrun::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_analitics_log(g, ui_type == screen_pause ? "restart_pause" : "restart_finish");
        sc_flash_on(*this, timer_fade_black);
    } else if (n == timer_fade_black) {
        sc_button_ad_pause(*this);
    } else if (n == timer_ad_pause) {
        restart_speedrun(g);
    }
}

void b_restart_speedrun::on_draw_gui()
{
    draw_plate(*this, 2.0 / 3.0);
}

} // namespace qx3
