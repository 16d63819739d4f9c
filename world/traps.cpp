// Traps still to come: the lava-ball thrower and its balls.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_lava_ball);
QX3_KIND_TO_COME(obj_launcher_ball);

} // namespace qx3
