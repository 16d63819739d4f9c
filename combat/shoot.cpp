/*
 * Drives a weapon through one step in a fixed order: target, reload, aim, turn, fire.
 * sc_shoot_case_target runs first because the aim and the shot both read `_target_shoot`, and the
 * barrel turns before firing because the shot takes its direction from `weapon_angle`. A shot sets
 * `_weapon_reload` back to 0, which sc_draw_weapon takes as the signal to restart the recoil
 * pulse.
 */
#include "combat/shoot.h"

#include "combat/bullet.h"
#include "combat/bullet_laser.h"
#include "core/create.h"
#include "engine/maths.h"
#include "world/obj_wall.h"
#include "world/targeting.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// A long reload holds the barrel still for this many steps after a shot.
constexpr int barrel_hold = 30;
// A near target is reached sooner than the lead assumes: the lead is held to this share of
// its distance, so the aim never crosses to the far side of the shooter as it turns about.
constexpr double lead_share = 0.5;

bool in_burst(const Entity& self)
{
    // With `weapon_number` of {3, 5} the first shot waits the full reload, the next two wait 5
    // each, and the third brings the count back to 0.
    return self.weapon_number[0] > 1 && self._weapon_number[0] != 0;
}

// A delay imposed from outside (a negative counter) runs off by 1 a step whatever the boosts.
void reload(Entity& self, double goal)
{
    // The counter is capped at the goal, and sc_shoot relies on that when it tests for equality.
    double& counter = self._weapon_reload;
    if (counter >= 0)
        counter = std::min(counter + self._boost_weapon_reload, goal);
    else
        counter += 1;
}

bool sees(Entity& self, const Instance& other)
{
    return !self.vizor_wall ||
           !self.world().on_segment(self.x, self.y, other.x, other.y, kind_of<obj_wall>());
}

bool within_reach(const Entity& self, const Instance& other)
{
    return !self.vizor_wall ||
           point_distance(self.x, self.y, other.x, other.y) < self.target_shoot_distance;
}

Id nearest_visible(Entity& self)
{
    // On equal distances the first body found wins, so shuffling the kinds keeps one kind from
    // always taking ties. It reorders the shooter's own list.
    self.game().random.shuffle(self.target_shoot_type);
    const Instance* best = nullptr;
    double best_distance = 0;
    for (Kind k : self.target_shoot_type) {
        if (!k)
            continue;
        for (Instance* i : self.world().all(k)) {
            if (i->id() == self.id())
                continue;
            const double d = point_distance(self.x, self.y, i->x, i->y);
            // Distance is compared first, so the wall test is made only for a body that could
            // become the best.
            if ((best && d >= best_distance) || !sees(self, *i))
                continue;
            best = i;
            best_distance = d;
        }
    }
    return best ? best->id() : none;
}

void turn_barrel(Entity& self, double aim)
{
    self.weapon_angle = wrap360(sc_math_dinamic_direction(
        self.weapon_angle, aim, self.weapon_rotate_add[0], self.weapon_rotate_add[1],
        self.weapon_rotate_angle[0], self.weapon_rotate_angle[1]));
}

void switch_beams(Entity& self, bool on)
{
    for (obj_bullet_laser* beam : self.world().all<obj_bullet_laser>())
        if (beam->owner == self.id())
            beam->active = on;
}

void fire(Entity& self)
{
    sc_shoot_product(self);
    int& shots = self._weapon_number[0];
    ++shots;
    if (shots >= self.weapon_number[0])
        shots = 0;
    self._weapon_reload = 0;
}

} // namespace

void sc_shoot(Entity& self)
{
    if (self.weapon_type == weapon_none)
        return;
    self._target_shoot = sc_shoot_case_target(self);
    const bool burst = in_burst(self);
    const double goal = burst ? self.weapon_number[1] : self.weapon_reload;
    reload(self, goal);
    const Instance* target = self.world().find(self._target_shoot);
    // Reloading has already run, so a weapon charges without a target. Losing the target ends a
    // burst, and the next shot waits the full reload.
    if (!target) {
        self._weapon_number[0] = 0;
        return;
    }
    const double aim = sc_shoot_direction_target(self);
    // With a goal of 60 the barrel stays still until the counter passes 30. With a goal of 30 or
    // less it turns on every step that has a target.
    if (goal <= barrel_hold || self._weapon_reload > barrel_hold)
        turn_barrel(self, aim);
    const bool reach = within_reach(self, *target);
    // A beam weapon never reaches fire. This path only switches beams on, and sc_shoot_beam_off
    // switches them off.
    if (self.weapon_type == weapon_laser) {
        if (reach)
            switch_beams(self, true);
        return;
    }
    if (self._weapon_reload != goal)
        return;
    const bool aimed =
        std::abs(angle_difference(aim, self.weapon_angle)) <= self.weapon_rotate_add[0];
    // Once a burst has begun, its remaining shots need neither aim nor reach. A loaded weapon that
    // fails a test keeps its full counter and fires on the first step that passes.
    if (!(aimed && reach) && !burst)
        return;
    if (self.world().meeting(self, self.x, self.y, kind_of<obj_wall>()))
        return;
    fire(self);
}

Id sc_shoot_case_target(Entity& self)
{
    count_down(self._target_shoot_timer);
    const Instance* current = self.world().find(self._target_shoot);
    // Between choices the target is kept even behind a wall or out of range. When the timer runs
    // out, it is still kept if it is in reach and visible, though another may be nearer.
    if (self._target_shoot_timer > 0)
        return current ? current->id() : none;
    self._target_shoot_timer = self.target_shoot_timer;
    if (current && within_reach(self, *current) && sees(self, *current))
        return current->id();
    return nearest_visible(self);
}

double sc_shoot_direction_target(Entity& self)
{
    const Instance* t = self.world().find(self._target_shoot);
    if (!t)
        return self.weapon_angle;
    const double lead = self.vizor_distance;
    // A target moving 4 px a step with a `vizor_scale` of 20 would be led by 80, which a
    // `vizor_distance` of 50 cuts to 50. At 60 px away the lead is then shortened to 30, keeping
    // its direction. `vizor_distance` must not be negative, or the clamp's limits cross.
    double mx = std::clamp((t->x - t->xprevious) * self.vizor_scale, -lead, lead);
    double my = std::clamp((t->y - t->yprevious) * self.vizor_scale, -lead, lead);
    const auto pivot = sc_shoot_pivot(self);
    const double most = lead_share * point_distance(pivot[0], pivot[1], t->x, t->y);
    const double length = std::hypot(mx, my);
    if (length > most) {
        mx *= most / length;
        my *= most / length;
    }
    return point_direction(pivot[0], pivot[1], t->x + mx, t->y + my);
}

void sc_shoot_product(Entity& self)
{
    const auto muzzle = sc_shoot_muzzle(self);
    Instance* made = instance_create(self.game(), muzzle[0], muzzle[1], self.weapon_object);
    if (!made || !made->is<obj_bullet>())
        return;
    obj_bullet& shot = made->as<obj_bullet>();
    shot.target = self._target_shoot;
    shot.set_direction(self.weapon_angle);
    shot.blend = self.weapon_color;
    shot.owner = self.id();
    shot.weapon_type = self.weapon_type;
    shot.bullet = self.weapon_bullet;
    shot.damage_power = self.damage_power * self._boost_weapon_damage;
    sc_bullet_param(shot);
    // Copied after sc_bullet_param, so the shooter's target kinds stand whatever that set-up does.
    shot.target_shoot_type = self.target_shoot_type;
}

void sc_shoot_beam_off(Entity& self)
{
    switch_beams(self, false);
}

void sc_draw_weapon(Entity& self)
{
    if (self.weapon_skin.empty() || self.weapon_scale == 0)
        return;
    self.weapon_anim = std::min(1.0, self.weapon_anim + self.weapon_anim_add);
    if (self._weapon_reload == 0 && self.weapon_type != weapon_laser)
        self.weapon_anim = self.weapon_anim_start;
    const SpriteId skin = self.game().sprites.find(self.weapon_skin);
    // Stops a pulse of zero or less before the division below. At 0.8 the weapon is drawn 0.8
    // times as long and 1.25 times as tall.
    if (skin == no_sprite || self.weapon_anim <= 0)
        return;
    const double across = dcos(self.weapon_angle) < 0 ? -1 : 1;
    const auto pivot = sc_shoot_pivot(self);
    self.world().draw.sprite(skin, 0, pivot[0], pivot[1], self.weapon_scale * self.weapon_anim,
                             across * self.weapon_scale / self.weapon_anim, self.weapon_angle,
                             c_white, 1);
}

std::array<double, 2> sc_shoot_pivot(const Entity& self)
{
    return {self.x + self.weapon_x, self.y + self.weapon_y};
}

std::array<double, 2> sc_shoot_muzzle(const Entity& self)
{
    const auto pivot = sc_shoot_pivot(self);
    // Leaves out `weapon_anim`, so the recoil pulse does not shift where shots appear.
    const double reach = self.weapon_length * self.weapon_scale;
    return {pivot[0] + lengthdir_x(reach, self.weapon_angle),
            pivot[1] + lengthdir_y(reach, self.weapon_angle)};
}

} // namespace qx3
