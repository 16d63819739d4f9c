#pragma once
// Steering toward a target with a bounded turn, shared by flyers and homing bodies (rockets
// and gold flying to the hero).

#include "world/entity.h"

namespace qx3 {

// Turns the engine heading toward `_target_move` and speeds up, or brakes while the heading
// is more than `direction_brake` counter-clockwise of the bearing.
void sc_moving_pursuit(Entity& self);
// Homes on the movement target while it has one; without one it flies straight on for good,
// speeding up to its top speed.
void sc_logic_rocket(Entity& self);
// The engine speed changed by `step` toward `goal`, never past it.
void sc_speed_toward(Instance& self, double goal, double step);

} // namespace qx3
