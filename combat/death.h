#pragma once
// What happens when a fighter's health reaches zero.

#include "world/entity.h"

namespace qx3 {

// Stand-in: the death dispatch, run by the damage routine at zero health.
void sc_target_crash(Entity& self);

} // namespace qx3
