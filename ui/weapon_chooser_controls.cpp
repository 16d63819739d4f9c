/*
 * Runs the weapon chooser's closing, equipping and automatic switching through the buttons' press
 * timers. A card is chosen either by the equip button on the selected card or by a second tap on
 * the card itself. Both ways start the card's timer and then the close controls' timer one step
 * later, and the close hands the view back to the playing screen and ends the pause.
 */
#include "ui/weapon_chooser_controls.h"

#include "core/game.h"
#include "core/kind_names.h"
#include "core/locale.h"
#include "core/screen_codes.h"
#include "presentation/animation.h"
#include "ui/hud.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "world/pause.h"

namespace qx3 {

namespace {

// Closes the chooser `steps` steps from now, through every close control.
void close_in(Game& g, int steps)
{
    // Closing happens only in a close control's timer, so with none in the room this does nothing.
    for (auto* c : g.all<control_weapon_close>())
        c->timer[timer_button_press] = steps;
}

} // namespace

void control_weapon_close::on_create()
{
    button::on_create();
    key = vk::backspace;
}

void control_weapon_close::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    // Clearing comes first because showing another screen only switches the chooser off and would
    // leave its elements in the room. The pause ends last, once the playing controls are on.
    sc_ui_clear(g, screen_weapon);
    sc_ui_show(g, screen_control);
    sc_pause(g, false);
}

void control_weapon_equip::on_create()
{
    button::on_create();
    key = vk::enter;
    sprite = world().sprites.find("s_b_equip");
    mask = no_sprite;
}

void control_weapon_equip::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    // The card's timer is set to 1 and the close to 2, so the card acts while it still exists;
    // with equal delays the clearing could destroy it first.
    for (auto* card : g.all<control_weapon_type>())
        if (card->select)
            card->timer[1] = 1;
    close_in(g, 2);
}

void control_weapon_equip::on_draw_gui()
{
    button::on_draw_gui();
    if (!active)
        return;
    Game& g = game();
    sc_locale_draw_text(
        g, "equip", x - 24, y,
        {.scale = 0.6 * sc_locale_resize(g, "equip"), .angle = 5, .color = c_black});
}

void control_weapon_auto::on_create()
{
    button::on_create();
    sprite = world().sprites.find("s_b_weapon_auto");
    mask = no_sprite;
}

// Off where it could change nothing: in the intro, and in a stage level that holds no random
// weapon pickup to switch to.
void control_weapon_auto::on_step()
{
    // Showing the screen switches this button on by its code, so the tests below force it off
    // again in every step rather than once at creation.
    button::on_step();
    const Game& g = game();
    if (g.game_mode == mode_intro)
        active = false;
    if (g.game_mode == mode_stage && g.count(named_obj_item_weapon_random()) == 0)
        active = false;
}

void control_weapon_auto::on_timer(int n)
{
    button::on_timer(n);
    if (n != timer_button_press)
        return;
    Game& g = game();
    g.ds_setting.weapon_auto = !g.ds_setting.weapon_auto;
    // Written at once, so the choice is in the settings file without waiting for the chooser to
    // close.
    g.ini(g.ds_ini.game).write_bool("setting", "weapon_auto", g.ds_setting.weapon_auto);
}

void control_weapon_auto::on_draw_gui()
{
    if (!active)
        return;
    // Frame 0 means automatic switching is on, frame 1 that it is off.
    const double f = game().ds_setting.weapon_auto ? 0 : 1;
    world().draw.sprite(sprite, f, x, y, xscale, yscale, angle, c_white, alpha);
    Game& g = game();
    sc_locale_draw_text(g, "change", x + 16, y - 4,
                        {.scale = 0.5 * sc_locale_resize(g, "change"), .angle = 1});
}

void control_weapon_type::on_create()
{
    button::on_create();
    path_speed = 0;
    Random& r = world().random;
    // Each card gets its own tilt and an offset of up to 24 either way, so its picture sits
    // between -72 and -24 across and 24 and 72 down.
    angle = r.irange(45, 75);
    x_add = -48 + r.range(-24, 24);
    y_add = 48 + r.range(-24, 24);
    const int backs = world().sprites[world().sprites.find("s_art_bg")].frames;
    // The last frame is backs - 1; a sprite without frames falls back to 0 instead of asking for
    // an empty range.
    skin_back = backs > 0 ? r.irange(0, backs - 1) : 0;
    sc_anim_select_set(ds_anim_select);
}

void control_weapon_type::on_step()
{
    // The second tap is spent here, so the held lock cannot replay it every step.
    if (active && click && double_click) {
        click = false;
        timer[1] = 1;
        close_in(game(), 2);
    }
    button::on_step();
    // Recorded after the base step has read the input, so the test at the top sees this tap in the
    // next step. A step without a new tap clears it.
    if (active)
        double_click = pressed_down;
}

void control_weapon_type::describe(ValueMap& fields) const
{
    fields["name_id"] = name_id;
    fields["select"] = select ? 1.0 : 0.0;
}

void control_weapon_type::on_draw_gui()
{
    if (!active)
        return;
    sc_draw_weapon_ui(
        *this, {.x_add = x_add, .y_add = y_add, .skin_back = skin_back, .select = &ds_anim_select});
}

} // namespace qx3
