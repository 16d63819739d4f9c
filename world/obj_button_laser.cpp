/*
 * Turns contacts with buttons into switching of the lasers or turrets that share their `index`. A
 * contact presses the button, and a timer running out releases it; both go through
 * sc_collision_laser_button, which updates `_pressed`, asks sc_laser_button_check whether the
 * group's state now calls for a switch, and only then reaches the targets.
 */
#include "world/obj_button_laser.h"

#include "core/kind_names.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/obj_laser.h"
#include "world/obj_wall_box.h"

namespace qx3 {
namespace {

constexpr int timer_release = 0;

std::vector<obj_button_laser*> group(const obj_button_laser& self)
{
    std::vector<obj_button_laser*> out;
    for (Instance* i : self.world().all(self.kind()))
        if (i->as<obj_button_laser>().index == self.index)
            out.push_back(&i->as<obj_button_laser>());
    return out;
}

bool any_pressed(const obj_button_laser& self)
{
    for (const auto* b : group(self))
        if (b->_pressed)
            return true;
    return false;
}

bool all_pressed(const obj_button_laser& self)
{
    for (const auto* b : group(self))
        if (!b->_pressed)
            return false;
    return true;
}

// An "any" button passes each press, but a release only when no button of the group is still held.
// An "all" button passes a press once the whole group is down, and never a release.
bool sc_laser_button_check(const obj_button_laser& self, bool pressed)
{
    if (pressed)
        return self.type == button_any || all_pressed(self);
    return self.type == button_any && !any_pressed(self);
}

// Turrets follow the request; lasers go against their default when switched on and back
// to it when switched off.
void sc_laser_button_target(obj_button_laser& self, bool on)
{
    if (!self.target)
        return;
    for (Instance* i : self.world().all(self.target)) {
        if (!self.target.is(kind_of<obj_laser>())) {
            auto& turret = i->as<Entity>();
            if (turret.switch_index() == self.index)
                turret._status = on ? status_active : status_sleep;
            continue;
        }
        auto& laser = i->as<obj_laser>();
        // A laser that is active by default goes off when the button switches on and comes back
        // when it lets go; one asleep by default does the opposite.
        if (laser.index == self.index)
            laser.set_on((on ? status_active : status_sleep) != laser.status_def);
    }
}

} // namespace

void obj_button_laser::place(const ValueReader& values)
{
    values.read("index", index);
    values.read("pressed_timer", pressed_timer);
    values.read("is_all", is_all);
}

void obj_button_laser::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_" + kind().name());
    frame_speed = 0;
    target = is<obj_button_turel>() ? named_obj_turel() : kind_of<obj_laser>();
    type = is_all ? button_all : button_any;
}

void obj_button_laser::on_room_start()
{
    if (!is<obj_button_laser_trap>())
        return;
    for (auto* laser : world().all<obj_laser>())
        if (laser->index == index) {
            // With a sleeping default, a later press switches these lasers on rather than off.
            laser->status_def = status_sleep;
            laser->set_on(false);
        }
}

std::vector<Kind> obj_button_laser::collision_kinds() const
{
    return {kind_of<actor>(), kind_of<obj_wall_box>()};
}

void obj_button_laser::on_collision(Instance& /*other*/, Kind /*with*/)
{
    if (!game().pause)
        sc_collision_laser_button(*this, true);
}

void obj_button_laser::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["_pressed"] = _pressed ? 1.0 : 0.0;
}

void obj_button_laser::on_timer(int n)
{
    if (n == timer_release)
        sc_collision_laser_button(*this, false);
}

void sc_collision_laser_button(obj_button_laser& self, bool pressed)
{
    if (!pressed) {
        // Cleared before the check, because any_pressed counts this button too.
        self._pressed = false;
        if (!sc_laser_button_check(self, false))
            return;
        sc_sound(self.game(), {"snd_turn_1"}, &self);
        sc_laser_button_target(self, false);
        return;
    }
    if (!self._pressed)
        sc_sound(self.game(), {"snd_button_1"}, &self);
    self._pressed = true;
    if (!sc_laser_button_check(self, true))
        return;
    // Each further contact sets the countdown anew, so it runs out `pressed_timer` steps after the
    // last one. With `none` no release is timed and the button stays pressed.
    if (self.type == button_any && self.pressed_timer != none)
        self.timer[timer_release] = self.pressed_timer;
    sc_laser_button_target(self, true);
}

} // namespace qx3
