#include "screens/prize_wheel.h"

#include "core/create.h"
#include "core/game.h"
#include "core/locale.h"
#include "core/money.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "presentation/sound.h"
#include "screens/ads.h"
#include "screens/button_look.h"
#include "ui/hud.h"
#include "ui/text.h"

#include <algorithm>

namespace qx3 {

namespace {

// The spin button's frame timer that hands the watched video to the wheel.
constexpr int timer_start_wheel = 1;
// The wheel's frame timers.
constexpr int timer_spin = 0, timer_pay = 1, timer_brake = 2;
constexpr int draw_top = 100;
// A stop rotation puts its row at direction 0, the rows 60 degrees apart from 330 down.
constexpr double rest_angle = 330, row_turn = 60, row_face = 90, full_turn = 360;
// Four whole turns of braking before the wheel reaches its stop.
constexpr double brake_turns = 1440;
constexpr double prize_radius = 0.4, prize_scale = 0.6, prize_growth = 0.05;
// The money icon stands this far left of its amount, at the amount's scale.
constexpr double icon_gap = 48;
constexpr double locked_alpha = 0.5;
constexpr double mark_scale = 0.8, mark_tilt = 7, mark_gap = 48;
constexpr double caption_gap = 28, caption_scale = 0.6, test_lift = 40, test_scale = 0.35;

template <class T> T* on_screen(Game& g, int code)
{
    for (T* e : g.all<T>())
        if (e->ui_type == code)
            return e;
    return nullptr;
}

// A prize's amount and icon, the pair centred on its place on the wheel.
void draw_prize(Game& g, const CostTable::ReelRow& row, double px, double py, double s)
{
    g.draw.font = font_1;
    const double w = g.draw.text_width(sc_text_form_3dec(row.amount)) * s;
    sc_draw_money(g, row.amount, row.type, px - (w - icon_gap * s) / 2, py, {.scale = s});
}

} // namespace

int sc_reel_prize(const std::vector<CostTable::ReelRow>& rows, int draw)
{
    int won = 0;
    for (size_t n = 0; n < rows.size(); ++n)
        if (draw >= draw_top - rows[n].chance)
            won = static_cast<int>(n);
    return won;
}

void b_spin::on_create()
{
    b_video::on_create();
    sc_button_look(*this, "s_b_spin");
    key = vk::enter;
}

// Hidden while its spin runs, it takes no press; a screen not shown has it locked.
void b_spin::on_step()
{
    if (!active || spin) {
        locked = true;
        return;
    }
    b_video::on_step();
    alpha = locked ? locked_alpha : 1;
}

void b_spin::on_timer(int n)
{
    b_video::on_timer(n);
    if (n != timer_start_wheel)
        return;
    if (st_ui_reel* wheel = on_screen<st_ui_reel>(game(), ui_type))
        wheel->timer[timer_spin] = 1;
}

// Only the video of its open request pays, and only before the wheel has been started.
bool b_spin::wants_reward() const
{
    const st_ui_reel* wheel = on_screen<st_ui_reel>(game(), ui_type);
    return spin && wheel && !wheel->spin && timer[timer_start_wheel] < 0;
}

void b_spin::on_reward()
{
    timer[timer_start_wheel] = 1;
}

void b_spin::on_draw_gui()
{
    if (!active || spin)
        return;
    Game& g = game();
    Draw& d = g.draw;
    d.sprite(sprite, frame, x, y, xscale, yscale, 0, c_white, alpha);
    d.sprite(g.sprites.find("s_b_respawn_ads"), 0, x - mark_gap, y, mark_scale, mark_scale,
             mark_tilt, c_black, alpha);
    const double s = caption_scale * sc_locale_resize(g, "spin");
    sc_locale_draw_text(g, "spin", x + caption_gap, y,
                        {.scale = s, .color = c_black, .alpha = alpha, .font = font_2});
    if (g.ds_game.test)
        sc_locale_draw_text(g, "test", x + caption_gap, y - test_lift,
                            {.scale = test_scale, .color = c_black, .alpha = alpha});
}

void b_spin::on_draw_gui_end()
{
    if (!spin)
        b_video::on_draw_gui_end();
}

void b_spin::describe(ValueMap& fields) const
{
    fields["spin"] = static_cast<double>(spin);
    fields["locked"] = static_cast<double>(locked);
}

void st_ui_reel::on_create()
{
    reel_list = game().ds_cost.reel;
    sprite = game().sprites.find("s_ui_reel");
}

void st_ui_reel::on_step()
{
    if (!active)
        return;
    if (!spin) {
        _scale = std::max(scale_start, _scale - 4 * scale_add);
        return;
    }
    _scale = std::min(scale_spin, _scale + scale_add);
    turn();
}

// Speeds up to full speed, or brakes to a stop and then waits to pay.
void st_ui_reel::turn()
{
    _angle += _speed;
    if (_angle >= full_turn)
        _angle -= full_turn;
    if (!brake) {
        _speed = std::min(speed_max, _speed + speed_add);
        return;
    }
    _speed = std::max(0.0, _speed - brake_add);
    if (_speed == 0 && timer[timer_pay] < 0)
        timer[timer_pay] = reward_timer;
}

void st_ui_reel::start(int draw)
{
    if (reel_list.empty())
        return;
    const int n = sc_reel_prize(reel_list, draw);
    const CostTable::ReelRow& row = reel_list[static_cast<size_t>(n)];
    spin = true;
    sc_sound(game(), {"snd_spin_1"});
    cost = row.amount;
    cost_type = row.type;
    angle = rest_angle - (n + 1) * row_turn;
    if (angle < 0)
        angle += full_turn;
    timer[timer_brake] = brake_timer + accel_timer;
}

// A steady slow-down at `brake_add` turns the wheel four whole turns and then to its stop
// after the next step's turn: `_speed` squared over twice that distance plus `_speed`.
void st_ui_reel::on_timer(int n)
{
    Game& g = game();
    if (n == timer_spin) {
        start(g.random.irange(0, draw_top));
    } else if (n == timer_brake) {
        brake = true;
        const double d = angle - _angle - _speed + brake_turns;
        brake_add = _speed * _speed / (2 * d + _speed);
    } else if (n == timer_pay) {
        pay();
    }
}

void st_ui_reel::pay()
{
    Game& g = game();
    spin = brake = false;
    if (b_spin* button = on_screen<b_spin>(g, ui_type))
        button->spin = false;
    sc_money_add(g, cost_type, cost);
    sc_money_save(g);
    sc_anim_ui_money(g, cost_type);
    sc_sound(g, {"snd_money_1"});
}

void st_ui_reel::on_draw_gui()
{
    if (!active)
        return;
    Game& g = game();
    Draw& d = g.draw;
    d.sprite(sprite, 0, x, y, _scale, _scale, _angle, c_white, alpha);
    const double r = prize_radius * sc_sw(g, sprite) * _scale;
    for (size_t i = 0; i < reel_list.size(); ++i) {
        const double dir = static_cast<double>(i) * row_turn + _angle + row_face;
        const double s = (1 + prize_growth * static_cast<double>(i)) * prize_scale * _scale;
        draw_prize(g, reel_list[i], x + lengthdir_x(r, dir), y + lengthdir_y(r, dir), s);
    }
    d.sprite(g.sprites.find("s_ui_reel_effect"), 0, x, y, _scale, _scale, 0, c_white, alpha);
}

void st_ui_reel::describe(ValueMap& fields) const
{
    fields["spin"] = static_cast<double>(spin);
    fields["brake"] = static_cast<double>(brake);
    fields["_speed"] = _speed;
    fields["_angle"] = _angle;
    fields["_scale"] = _scale;
    fields["cost"] = static_cast<double>(cost);
    fields["cost_type"] = static_cast<double>(cost_type);
}

} // namespace qx3
