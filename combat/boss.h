#pragma once
// Bosses and the weapon mounts they carry.

#include "engine/instance.h"

namespace qx3 {

// Stand-in: whether a boss's weapon mount is switched on.
bool weapon_mount_active(const Instance& mount);

} // namespace qx3
