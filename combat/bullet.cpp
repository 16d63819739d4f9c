// Projectiles: blaster bolts, bfg balls, railgun rays and laser beams.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_bullet_blaster);
QX3_KIND_TO_COME(obj_bullet_bfg);
QX3_KIND_TO_COME(obj_bullet_railgun);
QX3_KIND_TO_COME(obj_bullet_laser);

} // namespace qx3
