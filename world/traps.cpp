// Traps that kill as traps: saws, blades, cactuses, lava, snares and ball launchers.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_saw);
QX3_KIND_TO_COME(obj_blade_90);
QX3_KIND_TO_COME(obj_cactus);
QX3_KIND_TO_COME(obj_lava_ball);
QX3_KIND_TO_COME(obj_kapkan);
QX3_KIND_TO_COME(obj_button_kapkan);
QX3_KIND_TO_COME(obj_launcher_ball);

} // namespace qx3
