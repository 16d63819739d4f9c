#pragma once
// Each stage's boss, walking or flying: the bases whose set-up and weapon mounts the bosses
// fill in.

#include "combat/creature.h"

namespace qx3 {

class boss_ground : public enemy_ground {
public:
    QX3_KIND(boss_ground, enemy_ground)
};

class boss_fly : public enemy_fly {
public:
    QX3_KIND(boss_fly, enemy_fly)
};

// Stand-in: whether a boss's weapon mount is switched on.
bool weapon_mount_active(const Instance& mount);

} // namespace qx3
