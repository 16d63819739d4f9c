/*
 * Gives the buttons their looks and turns their press timer into an action. Each on_timer lets the
 * base button handle the timer first and then looks at its number. The two doors with a fade work
 * in two stages: the press starts the flash, and timer_button_black swaps the screens. The other
 * buttons act at the press itself.
 */
#include "screens/settings_buttons.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "core/stats.h"
#include "presentation/music.h"
#include "screens/button_look.h"
#include "screens/controller_story.h"
#include "screens/menu_buttons.h"
#include "screens/settings.h"
#include "screens/settings_control.h"
#include "screens/stats_screen.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"

namespace qx3 {

namespace {

// The sound toggle shows its first frame while the sound is on.
int sound_frame(const Game& g)
{
    return g.ds_setting.sound.current == 0 ? 1 : 0;
}

// Behind the fade its button started: once black, the screen is built afresh and shown.
template <void (*Build)(Game&)> void open_after_fade(button& self, int n, int code)
{
    if (n == timer_button_press) {
        sc_flash_on(self, timer_button_black);
    } else if (n == timer_button_black) {
        Game& g = self.game();
        // The order matters: clearing first keeps an earlier build of the screen from standing
        // beside the new one, and showing comes last so that it finds the instances just built.
        sc_ui_clear(g, code);
        Build(g);
        sc_ui_show(g, code);
    }
}

} // namespace

void b_settings::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_settings");
}

void b_settings::on_timer(int n)
{
    button::on_timer(n);
    open_after_fade<sc_ui_settings>(*this, n, screen_settings);
}

void b_stats::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_stats");
}

void b_stats::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    // Both counts are brought up to date before the screen that shows them is built.
    sc_stats_math(g, "medal");
    sc_stats_math(g, "boss");
    sc_ui_clear(g, screen_stats);
    sc_ui_stats(g);
    sc_ui_show(g, screen_stats);
}

void b_sound::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_sound");
    frame = sound_frame(game());
}

void b_sound::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    auto& s = g.ds_setting;
    // `on` is the state to change to: a current value of 0 gives true and writes 1. The music
    // takes the sound's new value instead of flipping its own, so the two agree after a press even
    // if they differed before.
    const bool on = s.sound.current == 0;
    s.sound.current = s.music.current = on ? 1 : 0;
    if (on)
        sc_music_resume(g);
    else
        sc_music_pause(g);
    frame = sound_frame(g);
    IniFile f = g.ini(g.ds_ini.game);
    f.write_real("setting", "sound", s.sound.current);
    f.write_real("setting", "music", s.music.current);
}

void b_settings_control::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_settings_control");
}

void b_settings_control::on_timer(int n)
{
    button::on_timer(n);
    open_after_fade<sc_ui_settings_control>(*this, n, screen_settings_control);
}

void b_skip::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_skip");
    key = vk::enter;
}

void b_skip::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    for (controller_story* story : game().all<controller_story>())
        story->timer[timer_story_end] = 1;
}

} // namespace qx3
