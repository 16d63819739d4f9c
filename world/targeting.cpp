/*
 * Picks movement targets, turns angles by limited steps and deals contact damage. Timers kept on
 * the entity pace both the search and the damage, and the list form of the kind check filters whom
 * a contact may hurt.
 */
#include "world/targeting.h"

#include "combat/damage.h"
#include "core/kind_names.h"
#include "engine/maths.h"
#include "world/entity_setup.h"

#include <cmath>

namespace qx3 {

bool sc_object_check(Kind object, Kind kind)
{
    return object.is(kind);
}

bool sc_object_check(Kind object, std::span<const Kind> kinds)
{
    for (Kind k : kinds)
        if (object.is(k))
            return true;
    return false;
}

Id sc_motion_case_target(Entity& self)
{
    count_down(self._target_move_timer);
    // Between scans the stored target is returned while it exists. A scan does not write
    // `_target_move` itself, it only returns what it found.
    if (self._target_move_timer != 0)
        return self.world().exists(self._target_move) ? self._target_move : none;
    self._target_move_timer = self.target_move_timer;
    self.game().random.shuffle(self.target_move_type);
    Instance* kept = nullptr;
    double kept_distance = 0;
    for (Kind k : self.target_move_type) {
        for (Instance* i : self.world().all(k)) {
            if (i->id() == self.owner || !i->is<Entity>())
                continue;
            if (i->as<Entity>().target_self == target_none)
                continue;
            const double d = point_distance(self.x, self.y, i->x, i->y);
            // On equal distances the first one found stays, so the shuffled order of kinds decides
            // ties.
            if (kept && d >= kept_distance)
                continue;
            kept = i;
            kept_distance = d;
        }
    }
    return kept ? kept->id() : none;
}

double sc_math_dinamic_direction(double angle, double target, double step_min, double step_max,
                                 double gap_min, double gap_max)
{
    const double d = angle_difference(target, angle);
    const double gap = std::abs(d);
    double step = step_max;
    // The step grows evenly between the two gaps: with steps 1 to 5 and gaps 10 to 50, a gap of 30
    // gives 1 + 4 * 20 / 40 = 3. Equal gap limits never reach the division.
    if (gap < gap_min)
        step = step_min;
    else if (gap < gap_max)
        step = step_min + (step_max - step_min) * (gap - gap_min) / (gap_max - gap_min);
    // Landing exactly on the target keeps the angle from overshooting and swinging around it.
    if (gap <= step)
        return target;
    return angle + (d < 0 ? -step : step);
}

void sc_collision_enemy(Entity& self, int code, Entity* other)
{
    if (code == cmd_tick) {
        count_down(self._damage_timer);
        return;
    }
    if (code != cmd_update || !other || self._damage_timer != 0)
        return;
    if (!sc_object_check(other->kind(), self.target_shoot_type))
        return;
    // Lets an armed flyer with no damage of its own still hurt: a `collision_wall_damage` of 8 at
    // power 1.5 deals 12.
    if (self.is(named_enemy_fly()) && self.collision_wall && self.armed && self.damage == 0)
        sc_target_damage(*other, self.collision_wall_damage * self.damage_power, self.kill_id);
    sc_target_damage(*other, self.damage * self.damage_power, self.kill_id);
    // One timer serves all targets, so hitting one also delays damage to the others.
    self._damage_timer = self.damage_timer;
}

} // namespace qx3
