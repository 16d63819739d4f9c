/*
 * Shows the results of a finished stage and moves the save on to the next one. The button's press
 * starts a flash, and the timer event handed to that flash advances the stage and swaps the
 * screens. The stats sticker arms four timers when it is created, and each adds one piece to the
 * row. It copies the kill count at creation, before the button can set the saved count back to
 * zero.
 */
#include "screens/stage_complete.h"

#include "combat/boss_avatar.h"
#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/screen_codes.h"
#include "core/stage_progress.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/controller_menu.h"
#include "screens/menu_buttons.h"
#include "screens/play_button.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"
#include "ui/hud.h"
#include "ui/screen.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr int timer_pop_icon = 0, timer_pop_boss = 1, timer_pop_enemy = 2, timer_pop_count = 3;
constexpr const char* pop_sound = "snd_walk_3";

// The next stage chosen and its level and lock read; the stage just completed starts its
// kills again. After the last stage the player stays on it.
void next_stage(Game& g)
{
    StageTable& t = g.ds_stage;
    IniFile data = g.ini(g.ds_ini.game);
    // The reset must come before the advance: t.current still names the completed stage here, and
    // afterwards the next stage's kills would be cleared instead.
    data.write_real(sc_stage_section(t.current), "kill", 0);
    // With 10 stages, 9 becomes 10 and 10 stays 10.
    t.current = std::min(t.current + 1, t.stage);
    data.write_real("progress", "stage_current", t.current);
    // A timer of 1 makes the stage screen's play button read the new stage a step later; play
    // buttons of other screens are left alone.
    for (b_play* play : g.all<b_play>())
        if (play->ui_type == screen_mode_stage)
            play->timer[timer_play_read] = 1;
    for (controller_menu* menu : g.all<controller_menu>())
        menu->timer[timer_rate] = 1;
}

} // namespace

void b_next_complete::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_next");
    key = vk::enter;
}

void b_next_complete::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_button_black);
    } else if (n == timer_button_black) {
        // The stage moves on before its screen is shown, so the map and label already draw the new
        // number.
        next_stage(g);
        sc_ui_show(g, screen_mode_stage);
        sc_ui_clear(g, screen_complete_stage);
    }
}

void b_next_complete::on_draw_gui()
{
    if (!active)
        return;
    button::on_draw_gui();
    Game& g = game();
    sc_locale_draw_text(g, "next", x, y, {.scale = sc_locale_resize(g, "next"), .font = font_2});
}

void st_ui_stage_complete_hero::on_create()
{
    // The base runs first, so the values set below stand whatever it sets up.
    st_ui_hero::on_create();
    figure_only = true;
    name_id = game().ds_actor.current;
}

void st_ui_stage_complete_stats::on_create()
{
    kill = sc_stage_kill(game(), game().ds_stage.current);
    // The four delays are counted from creation, not from one another, so the pieces come 14, 30
    // and 30 steps apart.
    timer[timer_pop_icon] = 1;
    timer[timer_pop_boss] = 15;
    timer[timer_pop_enemy] = 45;
    timer[timer_pop_count] = 75;
}

void st_ui_stage_complete_stats::on_timer(int n)
{
    Game& g = game();
    // The pieces are created long after the screen was built, so the tag is set again to put them
    // under this sticker's screen.
    g.ui_tag = ui_type;
    const auto pic = [&](const char* name, int frame, double px, double py, double scale) {
        auto& p = ui_instance_create<st_ui_pic>(g, px, py);
        p.sprite = g.sprites.find(name);
        p.frame = frame;
        p.scale = scale;
        p.sound = pop_sound;
        p.active = active;
    };
    if (n == timer_pop_icon) {
        pic("s_ui_kill", 7, x, y, 0.5);
    } else if (n == timer_pop_boss) {
        // The boss has no sticker of its own to carry the sound, so it is played here and a flag
        // lets the drawing begin.
        boss_shown = true;
        sc_sound(g, {pop_sound});
    } else if (n == timer_pop_enemy) {
        pic("s_enemy_ground_1_green", 7, x + 144, y + 24, 0.7);
    } else if (n == timer_pop_count) {
        auto& t = ui_instance_create<st_ui_text_sticker>(g, x + 224, y);
        t.text = std::to_string(kill);
        t.scale = 0.7;
        t.sound = pop_sound;
        t.active = active;
    }
}

void st_ui_stage_complete_stats::on_draw_gui()
{
    if (!active || !boss_shown)
        return;
    // The entrance advances in the draw event after the check above, so its zoom starts when the
    // boss first appears and not at creation.
    boss_entrance.advance();
    sc_boss_avatar(game(), x + 64, y, 0.85 * boss_entrance.zoom);
}

void st_ui_stage_complete_stats::describe(ValueMap& fields) const
{
    fields["kill"] = static_cast<double>(kill);
}

} // namespace qx3
