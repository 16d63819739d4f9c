// Walkers decide by status and intent; the intent becomes control flags, and the flags and
// contacts become the walker's own speeds before its wall collision. Flyers pursue through
// the air, hold position to shoot, and sleep after enough steps far from their target. The
// left and right cases are not mirror images on purpose: the thresholds differ by side.
#include "combat/creature_behaviour.h"

#include "combat/boss.h"
#include "combat/creature.h"
#include "combat/homing.h"
#include "engine/maths.h"
#include "world/actor.h"
#include "world/obj_wall.h"
#include "world/targeting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx3 {
namespace {

// Targets and mounts are kept as ids and looked up anew each time, since they may be gone by the
// next step; a missing one, or one that is no Entity, gives null.
const Entity* entity_of(const Entity& self, Id id)
{
    const Instance* i = self.world().find(id);
    return i && i->is<Entity>() ? &i->as<Entity>() : nullptr;
}

bool wall_on(Entity& self, double x1, double y1, double x2, double y2)
{
    return self.world().on_segment(x1, y1, x2, y2, kind_of<obj_wall>()) != nullptr;
}

// A wall on the way `vizor` px ahead along the walker's horizontal speed; standing still it
// looks only where it stands.
bool wall_ahead(Entity& self)
{
    return wall_on(self, self.x, self.y, self.x + sign(self._hspeed) * self.vizor, self.y);
}

int random_side(Entity& self)
{
    return self.game().random.choose({intent_left, intent_right});
}

bool climbing(int intent)
{
    return intent == intent_climb_left || intent == intent_climb_right;
}

void rearm_intent(Entity& self)
{
    self.timer[timer_intent] =
        self.intent_timer + self.game().random.irange(0, self.intent_timer_add);
}

// The free distance follows the weapon held now: creatures are armed after their set-up.
double free_distance(const Entity& self)
{
    return self.game().ds_logic.distance.free.ground[self.armed ? 1 : 0];
}

// Near the target the sleep count is refilled, and distance and walls choose between free, which
// wanders, and active, which chases. Beyond sleep_distance, or with no target, the walker wanders
// until the count runs out and then sleeps.
int walker_status(Entity& self, const Entity* target)
{
    if (target) {
        const double dm = point_distance(self.x, self.y, target->x, target->y);
        if (dm <= self.sleep_distance) {
            self._sleep_timer = self.sleep_timer;
            // The segment goes straight up, as `y` grows downward: under a low ceiling the walker
            // wanders instead of chasing.
            if (dm > self.active_distance ||
                wall_on(self, self.x, self.y, self.x, self.y - self.vizor))
                return status_free;
            const Entity* shot = entity_of(self, self._target_shoot);
            const double ds = shot ? point_distance(self.x, self.y, shot->x, shot->y)
                                   : std::numeric_limits<double>::infinity();
            if ((self.armed && ds < self.target_shoot_distance / 2) || dm < free_distance(self))
                return status_free;
            return status_active;
        }
    }
    if (self.sleep_timer == none)
        return status_free;
    count_down(self._sleep_timer);
    return self._sleep_timer == 0 ? status_sleep : status_free;
}

// Toward a target level with it or higher: a walk when near and level, else a jump at times;
// a walker that landed lately only walks.
int chase_side(Entity& self, double dx, double dy, double near, int walk, int jump)
{
    // `_keep_floor` is set by a jump and counts down only on the floor. After it, take a `vizor`
    // of 100 passed as `near`: at dx 80 a dy of 30 walks and 60 leaps, while at dx 150 one choice
    // in three leaps.
    if (self._keep_floor != 0)
        return walk;
    const int leap = self.skill_jump ? jump : walk;
    if (dx < near)
        return dy < self.vizor / 2 ? walk : leap;
    return self.game().random.choose({walk, walk, leap});
}

void chase_on_ground(Entity& self, const Entity& t)
{
    // The target is lower. A clear line leads straight toward it; with a wall between, a random
    // side may find a way down. `_keep_path` holds the choice so it is not drawn anew each step.
    if (t.y > self.y && self._keep_path == 0) {
        const int toward = t.x < self.x ? intent_left : intent_right;
        self._intent = wall_on(self, self.x, self.y, t.x, t.y) ? random_side(self) : toward;
        self._keep_path = self.keep_path;
    }
    if (t.y <= self.y) {
        const double dy = std::abs(t.y - self.y);
        if (t.x < self.x)
            self._intent =
                chase_side(self, self.x - t.x, dy, self.vizor, intent_left, intent_jump_left);
        else if (t.x > self.x)
            self._intent =
                chase_side(self, t.x - self.x, dy, self.vizor / 2, intent_right, intent_jump_right);
    }
    if (self._hspeed != 0 && wall_ahead(self))
        self._intent = self._hspeed < 0 ? intent_jump_left : intent_jump_right;
}

void chase_on_wall(Entity& self, const Entity& t)
{
    if (!self.skill_wall) {
        self._intent = self._left ? intent_right : intent_left;
        return;
    }
    // With the wall on the left, a target to the left or at the same `x` is climbed toward; one to
    // the right gets a leap when higher and a plain step off the wall when not.
    const bool higher = t.y < self.y;
    if (self._left)
        self._intent = t.x <= self.x ? intent_climb_left
                       : higher      ? intent_leap_right
                                     : intent_right;
    else
        self._intent = t.x >= self.x ? intent_climb_right : higher ? intent_leap_left : intent_left;
}

void chase(Entity& self, const Entity& target)
{
    if (self._bottom)
        chase_on_ground(self, target);
    else if (self._wall)
        chase_on_wall(self, target);
}

bool wall_ends_intent(const Entity& self)
{
    // A walk into a touched wall ends, except while `_after_jumper` runs, which lets a thrown
    // walker keep its side. A jump toward the touched wall ends at once, a climb when `_keep_wall`
    // is used up.
    const int i = self._intent;
    return (self._after_jumper == 0 &&
            ((i == intent_right && self._right) || (i == intent_left && self._left))) ||
           (i == intent_jump_left && self._left) || (i == intent_jump_right && self._right) ||
           (climbing(i) && self._keep_wall == 0);
}

int pick_on_wall(Entity& self)
{
    Random& r = self.game().random;
    if (!self.skill_wall)
        return self._left ? intent_right : intent_left;
    if (self._left)
        return r.choose({intent_stop, intent_climb_left, intent_leap_right, intent_right});
    return r.choose({intent_stop, intent_climb_right, intent_leap_left, intent_left});
}

// Off a wall, while `_keep_path` still runs, no choice is made: the intent stays `intent_none` and
// only the timer is set.
void pick_anew(Entity& self)
{
    Random& r = self.game().random;
    if (self._wall) {
        self._intent = pick_on_wall(self);
    } else if (self._keep_path == 0) {
        self._intent = self.skill_jump
                           ? r.choose({intent_left, intent_right, intent_jump, intent_jump_left,
                                       intent_jump_right, intent_stop})
                           : r.choose({intent_left, intent_right, intent_stop});
        self._keep_path = self.keep_path;
    }
    if (self._intent == intent_stop)
        self.timer[timer_intent] = self.intent_timer;
    else
        rearm_intent(self);
}

// The checks run in order, and a later one can replace the intent an earlier one set. The final
// one fills an intent that ran out or was ended by a wall, so its successor can come in the same
// step.
void wander(Entity& self)
{
    if (self._jumper && self._vspeed < 0 && climbing(self._intent)) {
        self._intent = random_side(self);
        self._after_jumper = self.after_jumper;
        self.timer[timer_intent] = self.intent_timer;
    }
    if (self._wall && wall_ends_intent(self))
        self._intent = intent_none;
    const bool walking = self._intent == intent_left || self._intent == intent_right;
    if (self._bottom && walking && wall_ahead(self)) {
        if (self._hspeed > 0)
            self._intent = intent_jump_right;
        else if (self._hspeed < 0)
            self._intent = intent_jump_left;
        else
            rearm_intent(self);
    }
    if (self._top && self._keep_path == 0) {
        self._intent = random_side(self);
        self._keep_path = self.keep_path;
    }
    if (self._intent == intent_none)
        pick_anew(self);
}

// The floor brake, less on a slick floor; a crawl stops.
void brake_on_floor(Entity& self)
{
    // The share of speed kept grows with `_h_slick`: with h_brake_floor 0.8, a slick of 0 keeps
    // 0.8, 0.5 keeps 0.9 and 1 keeps all. Multiplying alone would only creep toward zero, hence
    // the cut below 1.
    self._hspeed *= 1 - (1 - self._h_slick) * (1 - self.h_brake_floor);
    if (std::abs(self._hspeed) < 1)
        self._hspeed = 0;
}

// A held direction (`side` -1 left, 1 right) acts only when no wall touches that side.
void hold_side(Entity& self, bool held, bool blocked, double side)
{
    if (!held || blocked)
        return;
    // Speed measured in the held direction: `_hspeed` -3 with side -1 gives 3. With a limit of 5
    // and an acceleration of 0.5, 4.8 goes to 5, while 5.3, above the limit, loses 0.5 and becomes
    // 4.8 instead of being cut to 5.
    const double along = self._hspeed * side;
    if (along < 0) {
        if (self._bottom) {
            brake_on_floor(self);
        } else if (self._keep_wall_jump == 0) {
            // Waits for `_keep_wall_jump` to run out, so a climb that holds the control toward the
            // wall still gets clear of it first.
            self._hspeed *= self.h_brake_air;
            if (std::abs(self._hspeed) < 1)
                self._hspeed = 0;
        }
    } else if (along <= self._hspeed_max) {
        self._hspeed = side * std::min(self._hspeed_max, along + self._h_accel);
    } else {
        self._hspeed -= side * self._h_accel;
    }
}

void count_walker_down(Entity& self)
{
    if (self._jump)
        count_down(self._keep_jump);
    else
        self._keep_jump = 0;
    // `_wall` is still the value of the last movement here. Off a wall the count stays full, so
    // each new wall has to be held for `keep_wall` steps before jump_from_wall acts.
    if (self._wall)
        count_down(self._keep_wall);
    else
        self._keep_wall = self.keep_wall;
    count_down(self._keep_wall_jump);
    if (self._bottom)
        count_down(self._keep_floor);
    count_down(self._keep_path);
}

void jump_from_ground(Entity& self)
{
    if (!self._control_jump || self._top || !self._bottom || self._keep_floor != 0)
        return;
    self._jump = true;
    double share = 1;
    // Three choices in five give the full boost, one gives half and one none: a keep_jump of 15
    // becomes 15, 7 or 0. Even with 0 the first `vspeed_jump` below is given. A climb gets the
    // full length.
    if (!climbing(self._intent))
        share = self.game().random.choose({0.0, 0.5, 1.0, 1.0, 1.0});
    self._keep_jump = static_cast<int>(self.keep_jump * share);
    self._vspeed = -self.vspeed_jump;
    self._keep_floor = self.keep_floor;
}

// A walker's gravity for this step; a stopped walker clings to a plain wall and hangs under
// a sticky ceiling.
double walker_gravity(Entity& self)
{
    const bool rising = self._vspeed < 0;
    double gravity = self._wall && !rising ? self.gravity_wall : self.gravity_air;
    if (self._bottom || self._jumper || self._jump)
        gravity = 0;
    if (!self._control_stop)
        return gravity;
    // Besides returning no gravity, a clinging walker loses its `_vspeed`, so this function has to
    // run before jump_from_wall sets a new upward speed.
    if ((self._wall && !self._v_slick && !rising) || self._sticker != 0) {
        self._vspeed = 0;
        return 0;
    }
    return gravity;
}

// After `keep_wall` steps on a wall the wall control jumps away from it: a climb gently, so
// the held control brings it back, a leap hard.
void jump_from_wall(Entity& self)
{
    if (!self._wall || self._keep_wall != 0 || self._bottom || !self._control_wall)
        return;
    if (self._left == self._right)
        return;
    const double away = self._right ? -1 : 1;
    self._wall = false;
    self._jump = true;
    self._vspeed = -self.vspeed_jump;
    self._hspeed = away * (climbing(self._intent) ? self.hspeed_at_wall : self.hspeed_from_wall);
    self._keep_jump = self.keep_jump;
    self._keep_wall_jump = self.keep_wall_jump;
}

// A walking boss stands a while after each shot of its active mount.
bool active_mount_fired(Entity& self)
{
    const BossFight* fight = boss_fight(self);
    if (!fight || fight->weapon_list.empty())
        return false;
    const auto at = static_cast<size_t>(fight->change_weapon) % fight->weapon_list.size();
    const Entity* mount = entity_of(self, fight->weapon_list[at]);
    return mount && mount->_weapon_reload == 0;
}

} // namespace

void sc_logic_enemy_ground(Entity& self)
{
    self._target_move = sc_motion_case_target(self);
    const Entity* target = entity_of(self, self._target_move);
    const int before = self._status;
    self._status = walker_status(self, target);
    if (before == status_sleep && self._status != status_sleep)
        self._intent = intent_none;
    if (self._status == status_sleep)
        self._intent = intent_stop;
    if (self._status == status_active && target)
        chase(self, *target);
    count_down(self._after_jumper);
    if (self._status == status_free)
        wander(self);
    // A `_status_temp` of 0 overrides all of the above and holds the walker still. As the status
    // is then sleep, the next step that finds it awake starts from a cleared intent.
    if (self._status_temp == 0) {
        self._status = status_sleep;
        self._intent = intent_stop;
    }
}

void sc_logic_enemy_boss_4(Entity& self)
{
    if (!entity_of(self, self._target_move))
        self._target_move = sc_motion_case_target(self);
    const bool has_target = entity_of(self, self._target_move) != nullptr;
    self._status = has_target ? self._status_temp : status_sleep;
    if (self._status == status_sleep) {
        self._intent = intent_stop;
        return;
    }
    const bool idle = self._intent == intent_none || self._intent == intent_stop;
    if (idle && self._keep_path == 0)
        self._intent = random_side(self);
    if (self._keep_path == 0 && wall_ahead(self))
        self._intent = sign(self._hspeed) < 0 ? intent_jump_left : intent_jump_right;
    if (self._left)
        self._intent = intent_climb_left;
    else if (self._right)
        self._intent = intent_climb_right;
    if (active_mount_fired(self)) {
        self._intent = intent_stop;
        self._keep_path = 20;
    }
}

void sc_control_enemy_ground(Entity& self)
{
    const int i = self._intent;
    // A climb points at the touched wall and a leap away from it, yet both raise the same kinds of
    // control: side, jump and wall. jump_from_wall tells them apart by the intent.
    const bool climb_or_leap_left = i == intent_climb_left || i == intent_leap_left;
    const bool climb_or_leap_right = i == intent_climb_right || i == intent_leap_right;
    self._control_left = i == intent_left || i == intent_jump_left || climb_or_leap_left;
    self._control_right = i == intent_right || i == intent_jump_right || climb_or_leap_right;
    self._control_jump = i == intent_jump || i == intent_jump_left || i == intent_jump_right ||
                         climb_or_leap_left || climb_or_leap_right;
    self._control_stop = i == intent_stop;
    self._control_wall = climb_or_leap_left || climb_or_leap_right;
}

void sc_moving_enemy_ground(Entity& self)
{
    count_walker_down(self);
    if (self._jump)
        self._vspeed -= self.v_accel;
    // Comes before jump_from_ground: `_bottom` is still set at take-off and would end the new jump
    // in the same step.
    if (!self._control_jump || self._bottom || self._keep_jump == 0 || self._jumper || self._top)
        self._jump = false;
    jump_from_ground(self);
    self._hspeed_max = self.hspeed_walk;
    self._h_accel = !self._bottom        ? self.h_accel_air
                    : self._control_jump ? self.h_accel_jump
                                         : self.h_accel_floor;
    if (!self._jumper) {
        hold_side(self, self._control_left, self._left, -1);
        hold_side(self, self._control_right, self._right, 1);
        if (self._control_stop && self._bottom)
            brake_on_floor(self);
        else if (self._control_stop)
            self._hspeed *= self.h_brake_air;
    }
    self._wall = (self._left || self._right) && !self._bottom && !self._jumper;
    const double gravity = walker_gravity(self);
    jump_from_wall(self);
    self._vspeed += gravity;
    self._hspeed = std::clamp(self._hspeed, -self.hspeed_max, self.hspeed_max);
    self._vspeed = std::clamp(self._vspeed, -self.vspeed_max, self.vspeed_max);
    // Takes back the wall gravity just added, but not below `vspeed_wall`: with a limit of 3 and a
    // gravity_wall of 0.5, 2.8 becomes 3.3 and then 3.
    if (self._wall && self._vspeed > self.vspeed_wall)
        self._vspeed = std::max(self.vspeed_wall, self._vspeed - self.gravity_wall);
    // Both hold for one movement; whatever sets them has to do so again for the next.
    self._jumper = false;
    self._sticker = 0;
}

namespace {

// A flyer holds position to shoot a fighter it sees near enough, when it has no contact
// damage to bring and no wall in its way.
bool holds_to_shoot(Entity& self, const Entity& target, double d)
{
    return self.armed && self.damage == 0 && target.target_self == target_fighter &&
           d <= self.free_distance && !self.collision_wall &&
           !wall_on(self, self.x, self.y, target.x, target.y);
}

// Far beyond its sleep distance a flyer counts down; the count is never restored, so the
// steps far away add up.
void count_toward_sleep(Entity& self)
{
    // With a count of 2, two far steps bring it to 0, and the third puts the flyer to sleep and
    // refills the count.
    if (self._sleep_timer != 0) {
        --self._sleep_timer;
        return;
    }
    self._status = status_sleep;
    self._sleep_timer = self.sleep_timer;
}

} // namespace

void sc_logic_enemy_fly(Entity& self)
{
    self._target_move = sc_motion_case_target(self);
    const Entity* target = entity_of(self, self._target_move);
    if (!target) {
        self._status = status_sleep;
    } else {
        const double d = point_distance(self.x, self.y, target->x, target->y);
        // Between active_distance and sleep_distance the status stays as it was: a chasing flyer
        // goes on and a sleeping one sleeps on. A status of free, when it holds to shoot, leads to
        // the brake below.
        if (d < self.active_distance)
            self._status = holds_to_shoot(self, *target, d) ? status_free : status_active;
        else if (d > self.sleep_distance)
            count_toward_sleep(self);
    }
    // Cleared after holds_to_shoot has read it, so a wall contact counts for one decision.
    self.collision_wall = false;
    const bool resting = self._status_temp == 0;
    if (!resting && self._status == status_active)
        sc_moving_pursuit(self);
    if (resting || self._status != status_active)
        sc_speed_toward(self, 0, self.speed_brake);
}

void sc_collision_fly_group(Entity& self, Entity& other)
{
    // One pixel away on each axis, and only this flyer moves: at `x` 100 against 110 it goes to
    // 99.
    self.x += self.x < other.x ? -1 : 1;
    self.y += self.y < other.y ? -1 : 1;
    self.world().moved(self);
}

void sc_collision_fly_wall(Entity& self, Instance& /*wall*/)
{
    const Instance* target = self.world().find(self._target_move);
    // Only a flyer lower than an `actor` target that stands on a floor is lifted, 4 px for each
    // contact, so it rises through the walls below its target instead of lagging there.
    if (!target || !target->is<actor>() || !target->as<actor>()._bottom || self.y <= target->y)
        return;
    self.y -= 4;
    self.world().moved(self);
}

} // namespace qx3
