// Each stage's boss, walking or flying, and the weapon mounts it carries.
#include "combat/boss.h"

namespace qx3 {

QX3_KIND_TO_COME(creature_weapon);

bool weapon_mount_active(const Instance& /*mount*/)
{
    return false;
}

} // namespace qx3
