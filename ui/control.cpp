/*
 * Sets up the playing screen's touch controls on top of the button press logic and gives them a
 * shared way to draw. The map control only configures itself here. The weapon opener also follows
 * the hero's gun on its active steps and, on release, builds the chooser, pauses the game and
 * shows the chooser from a timer.
 */
#include "ui/control.h"

#include "core/game.h"
#include "core/kind_names.h"
#include "core/level_screens.h"
#include "core/screen_codes.h"
#include "ui/controller_scroll.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/pause.h"

namespace qx3 {

void control::on_create()
{
    // The base goes first because it copies the game's press delay into button_timer; the zero
    // below replaces it, so a press neither takes the lock nor arms a timer. The sound is cleared
    // here, so subclasses set theirs after this call.
    button::on_create();
    button_timer = 0;
    multi_touch = 3;
    path_speed = 0;
    sound.clear();
    active = false;
}

void control::on_draw_gui()
{
    draw_picture(false, true);
}

void control::draw_picture(bool mirrored, bool faint_unpressed) const
{
    const Game& g = game();
    if (!active || !g.ds_setting.ui)
        return;
    const double a = faint_unpressed && !pressed ? 0.4 : 1;
    const double s = _visual_scale;
    world().draw.sprite(sprite, frame, x, y, mirrored ? -s : s, s, 0, c_white, a);
}

void control_map::on_create()
{
    control::on_create();
    key = vk::shift;
    visual_scale = 0.8;
    sound = "snd_click_1";
    sprite = world().sprites.find("s_control_map");
}

void control_weapon_open::on_create()
{
    control::on_create();
    key = vk::enter;
    visual_scale = 0.65;
    sound = "snd_click_1";
    sprite = world().sprites.find("s_control_weapon");
}

namespace {

// The chooser is shown a step after it is built, so the press that opened it is not read there.
constexpr int timer_weapon_show = 1;

std::string held_weapon(Game& g)
{
    const Instance* hero = g.first(kind_of<actor>());
    return hero ? hero->as<Entity>().weapon : std::string();
}

} // namespace

void control_weapon_open::on_step()
{
    control::on_step();
    if (!active)
        return;
    Game& g = game();
    const std::string held = held_weapon(g);
    // An empty hand or a weapon name not found leaves the last gun and its picture in place.
    if (const WeaponEntry* w = held.empty() ? nullptr : g.ds_weapon.find(held)) {
        weapon_name = held;
        weapon_skin = g.sprites.find(w->skin);
    }
    if (weapon_skin == no_sprite || !pressed_up)
        return;
    sc_ui_clear(g, screen_weapon);
    sc_level_screen(g, &LevelScreens::weapon);
    if (!held.empty())
        sc_scroll_select(g, screen_weapon, held);
    timer[timer_weapon_show] = 1;
    sc_pause(g, true);
}

void control_weapon_open::on_timer(int n)
{
    control::on_timer(n);
    if (n == timer_weapon_show)
        sc_ui_show(game(), screen_weapon);
}

void control_weapon_open::on_draw_gui()
{
    if (weapon_skin == no_sprite)
        return;
    draw_picture(true, false);
    if (!active || !game().ds_setting.ui)
        return;
    // The offset carries the scale twice: at _visual_scale 1 the gun sits 76.8 across and 57.6
    // down from the button, at 0.5 only 19.2 and 14.4.
    const double k = 1.2 * _visual_scale;
    world().draw.sprite(weapon_skin, 0, x - 64 * k * _visual_scale, y + 48 * k * _visual_scale, k,
                        k, 30, c_white, 1);
}

} // namespace qx3
