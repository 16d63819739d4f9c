// Homing rockets and lobbed, sticking grenades.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_bullet_rocket);
QX3_KIND_TO_COME(obj_bullet_grenade);

} // namespace qx3
