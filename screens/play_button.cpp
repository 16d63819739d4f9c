/*
 * Decides whether the play button may start its mode, and draws it open or locked. A timer set at
 * creation reads the lock and, on the stage screen, the saved level. A press then either starts
 * the shake or fades to black, and the mode starts once the fade's timer arrives. `locked` is what
 * ties this together: the press, the drawing and the stage map follow it.
 */
#include "screens/play_button.h"

#include "core/game.h"
#include "core/locale.h"
#include "core/screen_codes.h"
#include "core/stage_progress.h"
#include "level/mode_start.h"
#include "screens/button_look.h"
#include "screens/challenge_card.h"
#include "screens/menu_buttons.h"
#include "screens/stage_map.h"
#include "ui/controller_flash.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

constexpr int frame_open = 0, frame_locked = 1, frame_lock = 2;

// The shake's offset on one axis, up to `reach` either way: a fixed walk over the steps left,
// so a drawn run and an undrawn one stay the same.
double jitter(int steps_left, int salt, double reach)
{
    // A reach of 6 gives a span of 13, so offsets run from -6 to 6. With 20 steps left and salt 7,
    // 140 % 13 = 10, which makes the offset 4.
    const int span = 2 * static_cast<int>(reach) + 1;
    return (steps_left * salt) % span - reach;
}

} // namespace

void b_play::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_play");
    key = vk::enter;
    sound = "snd_click_2_shoot";
    timer[timer_play_read] = 3;
}

void b_play::on_step()
{
    button::on_step();
    if (anim_timer > 0)
        --anim_timer;
}

void b_play::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_play_read) {
        if (ui_type == screen_mode_stage) {
            g.level = sc_stage_level(g, g.ds_stage.current);
            locked = sc_stage_locked(g, g.ds_stage.current);
        } else if (const b_challenge* card = sc_challenge_selected(g)) {
            // With no card selected this is skipped and `locked` keeps the value it had.
            locked = card->locked;
        }
    } else if (n == timer_button_press) {
        // Pressing again during a shake sets the count back to full, so the shake starts over.
        if (locked)
            anim_timer = anim_timer_def;
        else
            sc_flash_on(*this, timer_button_black);
    } else if (n == timer_button_black) {
        sc_game_mode_start(g, mode);
    }
}

// The stage map on this screen shows the lock this button knows.
void b_play::on_draw_gui_begin()
{
    if (!active)
        return;
    for (st_ui_stage_map* map : game().all<st_ui_stage_map>())
        map->locked = locked;
}

void b_play::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    Draw& d = world().draw;
    if (!locked) {
        d.sprite(sprite, frame_open, x, y, xscale, yscale, 0, c_white, alpha);
        sc_draw_button_caption(g, "play", x, y, 0.8);
        return;
    }
    d.sprite(sprite, frame_locked, x, y, xscale, yscale, 0, c_white, alpha);
    // Different salts keep the axes from moving in step: with 20 steps left, `dx` is 4 and `dy` is
    // 220 % 13 - 6 = 6. Only the lock's picture is moved; the button under it stays put.
    const double dx = anim_timer > 0 ? jitter(anim_timer, 7, anim_add) : 0;
    const double dy = anim_timer > 0 ? jitter(anim_timer, 11, anim_add) : 0;
    d.sprite(sprite, frame_lock, x + dx, y + dy, xscale, yscale, 0, c_white, alpha);
}

void b_play::describe(ValueMap& fields) const
{
    fields["mode"] = static_cast<double>(mode);
    fields["locked"] = locked ? 1.0 : 0.0;
    fields["anim_timer"] = static_cast<double>(anim_timer);
}

} // namespace qx3
