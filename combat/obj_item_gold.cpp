#include "combat/homing.h"
#include "combat/obj_item.h"
#include "core/game.h"
#include "presentation/animation.h"
#include "presentation/particle_numeric.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/targeting.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr Color gold_number = 4849663, crystal_number = 12763650;
constexpr double number_spread = 24, number_rise = 48;
constexpr double lost_brake = 0.4, lost_gravity = 0.65;

} // namespace

void obj_item_gold::on_create()
{
    obj_item::on_create();
    Game& g = game();
    item_type = item_money;
    money_type = money_gold;
    item_count = 1;
    effect_copy = false;
    item_particle = g.prt.prt_gold;
    sound = {"snd_gold_1"};
    anim_scale = g.random.range(0.75, 1.5);
    sc_param_movings(*this, kind_pursuit);
    target_move_type = {kind_of<actor>()};
    target_move_timer = 30;
    _target_move_timer = target_move_timer;
    _status = status_active;
}

void obj_item_crystal::on_create()
{
    obj_item_gold::on_create();
    Game& g = game();
    money_type = money_crystal;
    item_particle = g.prt.prt_crystal;
    sound = {"snd_crystal_1", "snd_crystal_2", "snd_crystal_3"};
}

// A coin rests as a pickup, then flies to a hero near enough, or to any hero once the level
// is won, and never stops flying.
void obj_item_gold::on_step()
{
    if (pursuit) {
        fly();
        return;
    }
    item_step();
    if (!alive() || ++_pursuit_timer < pursuit_timer)
        return;
    _target_move = sc_motion_case_target(*this);
    const Instance* hero = world().find(_target_move);
    if (hero && (std::hypot(hero->x - x, hero->y - y) < pursuit_distance || game().win)) {
        pursuit = true;
        set_motion(90, 0);
    }
}

// Homing on the hero; once he is lost it flies on, braking sideways, and falls away.
void obj_item_gold::fly()
{
    sc_logic_rocket(*this);
    if (_status != status_free)
        return;
    hspeed = hspeed > 0 ? std::max(0.0, hspeed - lost_brake) : std::min(0.0, hspeed + lost_brake);
    gravity = lost_gravity;
}

// The money number shows only for a coin taken, never for one gone with the room.
void obj_item_gold::on_timer(int n)
{
    if (n == item_timer_taken)
        money_number();
    obj_item::on_timer(n);
}

void obj_item_gold::money_number()
{
    Game& g = game();
    const bool crystal = money_type == money_crystal;
    auto& number = g.create<particle_numeric>(x + g.random.range(-number_spread, number_spread),
                                              y - number_rise);
    number.count = item_count;
    number.color = crystal ? crystal_number : gold_number;
    number.xscale = number.yscale = crystal ? 1.5 : 1;
}

void obj_item_gold::on_draw()
{
    Draw& d = world().draw;
    const double bob = sc_anim_item(anim_item);
    if (d.live() && sprite != no_sprite)
        d.sprite(sprite, frame, x, y + bob, anim_scale, anim_scale, anim_angle, c_white, 1);
}

void obj_item_gold::describe(ValueMap& fields) const
{
    obj_item::describe(fields);
    fields["pursuit"] = pursuit ? 1.0 : 0.0;
    fields["_pursuit_timer"] = static_cast<double>(_pursuit_timer);
}

} // namespace qx3
