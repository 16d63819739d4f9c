// Fixed launchers and the turret.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_launcher);
QX3_KIND_TO_COME(obj_launcher_laser);
QX3_KIND_TO_COME(obj_turel);

} // namespace qx3
