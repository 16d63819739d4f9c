#pragma once
// Keeping a body inside the room: it is stopped at the left, right and top edges, and one
// that falls out of the bottom is killed as a trap kills, or removed.

#include "world/entity.h"

namespace qx3 {

// `kind_ground`: a body measured by its box and moving by its own speeds; `kind_fly`: a
// round body moving by the engine's speed. With `bottom` `infinite` a ground-shaped body
// that falls out of the bottom is killed; with any other value it is removed.
void sc_moving_room_outside(Entity& self, int shape, int bottom);

} // namespace qx3
