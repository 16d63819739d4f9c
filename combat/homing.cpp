/*
 * Each step reads the bearing to the entity's movement target, turns the heading toward it by a
 * bounded amount, then moves the speed toward the top speed or toward zero depending on how far
 * off the new heading still is.
 */
#include "combat/homing.h"

#include "engine/maths.h"
#include "world/targeting.h"

#include <algorithm>

namespace qx3 {

void sc_speed_toward(Instance& self, double goal, double step)
{
    const double s = self.speed();
    self.set_speed(s < goal ? std::min(goal, s + step) : std::max(goal, s - step));
}

void sc_moving_pursuit(Entity& self)
{
    const Instance* target = self.world().find(self._target_move);
    // With the target gone from the world, heading and speed stay as they were.
    if (!target)
        return;
    const double bearing = point_direction(self.x, self.y, target->x, target->y);
    const double heading =
        sc_math_dinamic_direction(self.direction(), bearing, self.direction_add_min,
                                  self.direction_add_max, self.direction_min, self.direction_max);
    self.set_direction(heading);
    // Only a heading counter-clockwise of the bearing brakes: one as far clockwise keeps
    // accelerating through its turn.
    if (angle_difference(heading, bearing) > self.direction_brake)
        sc_speed_toward(self, 0, self.speed_brake);
    else
        sc_speed_toward(self, self.speed_max, self.speed_accel);
}

void sc_logic_rocket(Entity& self)
{
    if (self._status == status_active) {
        self._target_move = sc_motion_case_target(self);
        if (self._target_move == none)
            self._status = status_free;
        else
            sc_moving_pursuit(self);
    }
    // A separate test, not an else: a body that has just lost its target already speeds up in the
    // same step.
    if (self._status == status_free)
        sc_speed_toward(self, self.speed_max, self.speed_accel);
}

} // namespace qx3
