#include "screens/arrow_buttons.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "presentation/sound.h"
#include "screens/button_look.h"
#include "screens/buy_button.h"
#include "screens/play_button.h"
#include "ui/path_button.h"
#include "ui/resize_controls.h"

#include <algorithm>
#include <vector>

namespace qx3 {

namespace {

// The entry one back or on from `from` in a list that is not empty, round its ends; from
// one the list does not hold, the first is the start.
template <class T> const T& next_in(const std::vector<T>& list, const T& from, int direction)
{
    const auto it = std::find(list.begin(), list.end(), from);
    const int count = static_cast<int>(list.size());
    const int at = it == list.end() ? 0 : static_cast<int>(it - list.begin());
    return list[static_cast<size_t>((at + direction + count) % count)];
}

// The chosen stage one back or on, round the ends; the play button reads it a step later.
void stage_step(Game& g, int direction)
{
    StageTable& t = g.ds_stage;
    t.current += direction;
    if (t.current < 1)
        t.current = t.stage;
    else if (t.current > t.stage)
        t.current = 1;
    for (b_play* play : g.all<b_play>())
        if (play->ui_type == screen_mode_stage)
            play->timer[timer_play_read] = 1;
}

// The hero one back or on from the arrow's, round the ends; both arrows and the buy button
// follow.
void hero_step(Game& g, const std::string& from, int direction)
{
    const auto& names = g.ds_actor.name_list;
    if (names.empty())
        return;
    const std::string& next = next_in(names, from, direction);
    for (b_left* arrow : g.all<b_left>())
        if (arrow->ui_type == screen_shop_hero)
            arrow->name_id = next;
    sc_buy_param_call(g, next);
}

// The climb scheme one down or up, round its two ends, kept at once.
void scheme_step(Game& g, int direction)
{
    int& cfg = g.ds_setting.control_cfg;
    cfg += direction;
    if (cfg < climb_hold_direction)
        cfg = climb_hold_jump;
    else if (cfg > climb_hold_jump)
        cfg = climb_hold_direction;
    g.ini(g.ds_ini.game).write_real("setting", "control_cfg", cfg);
}

// The control size one smaller or larger within its steps, kept (also when it stays), and
// the playing screen's controls resized, so a change made from the pause shows at once.
void size_step(Game& g, int direction)
{
    auto& s = g.ds_setting;
    const double reach = (s.control_count - 1) / 2.0;
    s.control_set = std::clamp(s.control_set + direction, -reach, reach);
    g.ini(g.ds_ini.game).write_real("setting", "controls", s.control_set);
    sc_resize_controls(g);
}

// The language one back or on in the list, round the ends; every translated text shows it
// from the next frame.
void locale_step(Game& g, int direction)
{
    auto& s = g.ds_setting;
    if (s.locale_list.empty())
        return;
    s.locale = next_in(s.locale_list, s.locale, direction);
    g.ini(g.ds_ini.game).write_real("setting", "locale", s.locale);
}

} // namespace

void b_left::on_create()
{
    button::on_create();
    sc_button_look(*this, "s_b_arrow");
    key = vk::left;
    _button_timer = button_timer;
    sc_anim_select_set(ds_anim_select);
}

// While the arrow is held and nothing waits, the next repeat is armed, each wait two steps
// shorter than the last.
void b_left::on_step()
{
    button::on_step();
    if (!active || !pressed) {
        _button_timer = button_timer;
        timer[timer_arrow_repeat] = -1;
        return;
    }
    if (timer[timer_button_press] > 0 || timer[timer_arrow_repeat] > 0)
        return;
    const int shortest = round_even_int(button_timer / 4.0);
    _button_timer = std::max(shortest, _button_timer - 2);
    timer[timer_arrow_repeat] = _button_timer;
}

void b_left::on_timer(int n)
{
    button::on_timer(n);
    if (n == timer_button_press) {
        act();
    } else if (n == timer_arrow_repeat && pressed) {
        sc_sound(game(), {sound});
        y = ystart;
        bounce.start(*this, path_button(), path_speed, true);
        act();
    }
}

// The step by the screen the arrow stands on, and on the settings by its row.
void b_left::act()
{
    Game& g = game();
    if (ui_type == screen_mode_stage)
        stage_step(g, direction());
    else if (ui_type == screen_shop_hero)
        hero_step(g, name_id, direction());
    else if (ui_type == screen_settings_control)
        scheme_step(g, direction());
    else if (ui_type == screen_settings && name_id == "controls")
        size_step(g, direction());
    else if (ui_type == screen_settings && name_id == "locale")
        locale_step(g, direction());
}

void b_left::on_draw_gui()
{
    if (!active)
        return;
    const double s = xscale * sc_anim_select(ds_anim_select);
    world().draw.sprite(sprite, frame, x, y, s, s, angle, tint, alpha);
}

void b_left::describe(ValueMap& fields) const
{
    fields["_button_timer"] = static_cast<double>(_button_timer);
}

void b_right::on_create()
{
    b_left::on_create();
    key = vk::right;
    frame = 1;
}

} // namespace qx3
