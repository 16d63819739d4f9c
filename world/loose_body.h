#pragma once
// Loose bodies: grenades, pickups, keys, meat, lava balls, boxes and the finish partner
// fall, bounce, slide and stick by their own speeds, and sleep once they have stood still
// for `collision_sleep` steps until a jumper, a push or an active wake zone wakes them.

#include "world/entity.h"

namespace qx3 {

class obj_wall_box;

// One step of a loose body, run by its object in every unpaused step.
void sc_phisics_other(Entity& self);
// Its movement: slickness, sticking, gravity and the caps.
void sc_moving_other(Entity& self);
// The hero shoving a box from its side, or driving it along under him against a wall.
void sc_moving_box(obj_wall_box& self);
// A box knocked back from a touched object, or from the room's left or right edge.
void sc_moving_box_bounce(obj_wall_box& self, const Instance* other = nullptr);

} // namespace qx3
