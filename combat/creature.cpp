// The creature families: every computer-driven fighter, the enemies' side and the hero's.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(creature);
QX3_KIND_TO_COME(enemy);
QX3_KIND_TO_COME(enemy_ground);
QX3_KIND_TO_COME(enemy_fly);
QX3_KIND_TO_COME(friend);
QX3_KIND_TO_COME(friend_ground);

} // namespace qx3
