#pragma once
// The is-a test on the object tree, the pick of a move target, the bounded turn toward an
// angle and contact damage between fighters.

#include "world/entity.h"

#include <span>

namespace qx3 {

// True when the object is the kind or descends from it; with a list, when that holds for
// any kind in it. An empty list is false.
bool sc_object_check(Kind object, Kind kind);
bool sc_object_check(Kind object, std::span<const Kind> kinds);

// The caller's move target for this step (store it in `_target_move`), re-picked every
// `target_move_timer` steps: the nearest instance of a listed kind that the caller may
// target, the first found on a tie.
Id sc_motion_case_target(Entity& self);

// The angle turned toward the target by a step that grows with the gap, never past it.
double sc_math_dinamic_direction(double angle, double target, double step_min, double step_max,
                                 double gap_min, double gap_max);

// Contact damage: `cmd_tick` counts the cooldown down in the body's step; `cmd_update` hurts
// the touched party from the contact handler.
void sc_collision_enemy(Entity& self, int code, Entity* other = nullptr);

} // namespace qx3
