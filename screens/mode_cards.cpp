/*
 * Draws the two cards of the mode choice and opens the screen behind the one pressed. Each time a
 * card becomes active it hides, waits for its alarm, then zooms in with a sound, and its label
 * appears when the zoom ends. The challenge card reuses all of this and replaces only its set-up
 * and the screen it opens.
 */
#include "screens/mode_cards.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/menu_buttons.h"
#include "ui/controller_flash.h"
#include "ui/screen.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

void b_mode_stage::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_mode_stage");
    key = vk::up;
    xscale = yscale = scale_f;
    alpha = 0;
}

// The zoom restarts whenever the mode choice is shown, by the play button or by a back
// button returning to it; the screen is switched before this step runs, so the zoom keeps
// its count from the switch.
void b_mode_stage::on_step()
{
    if (active && !was_active_)
        zoom_start();
    // Kept even while inactive, so that the next showing is seen as a change.
    was_active_ = active;
    button::on_step();
    if (!active)
        return;
    if (!scale_active) {
        scale = scale_s;
        alpha = 0;
        return;
    }
    scale = std::max(scale * scale_add, scale_f);
    alpha = std::pow((scale - scale_s) / (scale_f - scale_s), 3);
}

void b_mode_stage::zoom_start()
{
    scale_active = false;
    scale = scale_s;
    alpha = 0;
    timer[static_cast<size_t>(scale_alarm)] = scale_timer;
}

void b_mode_stage::on_timer(int n)
{
    button::on_timer(n);
    if (n == scale_alarm) {
        scale_active = true;
        sc_sound(game(), {scale_sound});
    } else if (n == timer_button_press) {
        sc_flash_on(*this, timer_button_black);
    } else if (n == timer_button_black) {
        open();
    }
}

void b_mode_stage::open()
{
    sc_ui_show(game(), screen_mode_stage);
}

void b_mode_stage::on_draw_gui()
{
    if (!active || alpha <= 0)
        return;
    world().draw.sprite(sprite, frame, x, y, scale, scale, 0, c_white, alpha);
    // The exact comparison works because std::max returns scale_f itself once the shrinking value
    // falls below it.
    if (scale == scale_f)
        sc_locale_draw_text(game(), label, x + 60, y, {.scale = 0.8, .font = font_2});
}

void b_mode_stage::describe(ValueMap& fields) const
{
    fields["scale"] = scale;
    fields["scale_active"] = scale_active ? 1.0 : 0.0;
}

void b_mode_challenge::on_create()
{
    // The base set-up comes first, since it would otherwise overwrite the look and the key chosen
    // here.
    b_mode_stage::on_create();
    sc_button_look(*this, "s_mode_challenge");
    key = vk::down;
    scale_timer = 3;
    label = "challenges";
}

void b_mode_challenge::open()
{
    sc_ui_show(game(), screen_mode_challenge);
}

} // namespace qx3
