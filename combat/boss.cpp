// Each stage's boss, walking or flying.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(boss_ground);
QX3_KIND_TO_COME(boss_fly);

} // namespace qx3
