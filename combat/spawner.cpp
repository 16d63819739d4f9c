// Spawners that fill stage levels with waves and place the boss.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_spawner);

} // namespace qx3
