#pragma once
// The hero's movement from his input flags, run in each unpaused step before his wall
// collision.

#include "world/actor.h"

namespace qx3 {

void sc_moving_actor(actor& self);

} // namespace qx3
