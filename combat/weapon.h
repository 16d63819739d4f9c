#pragma once
// Equipping fighters with weapons of the weapon table.

#include "world/entity.h"

#include <string>
#include <vector>

namespace qx3 {

// Stand-ins: a fighter's weapon set (0 unarmed), the hero's equipped weapon, the keys the
// player owns (none yet), and the arena's weapon pickups armed.
void sc_weapon_param(Entity& self, int weapon);
void sc_weapon_actor(Entity& self);
std::vector<std::string> sc_weapon_owned(Game& g);
void sc_weapon_arena(Game& g);

} // namespace qx3
