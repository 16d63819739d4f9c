#pragma once
// Where a line from a body first meets a kind of object: lasers find their beam's end, air
// finishes and spawners the ceiling above, snares the floor below.

#include "world/entity.h"

#include <array>

namespace qx3 {

// The point where the line from the caller in `direction` (degrees) first meets an
// instance of the kind, a few pixels inside it, or where it leaves the room.
std::array<double, 2> sc_math_ray(Instance& self, Kind kind, double direction);

} // namespace qx3
