// Each stage's boss, walking or flying.
#include "combat/boss.h"

#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(boss_ground);
QX3_KIND_TO_COME(boss_fly);
QX3_KIND_TO_COME(creature_weapon);

bool weapon_mount_active(const Instance& /*mount*/)
{
    return false;
}

} // namespace qx3
