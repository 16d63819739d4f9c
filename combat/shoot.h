#pragma once
// Shooting: every armed body fires once in each unpaused step and draws its weapon.

#include "world/entity.h"

namespace qx3 {

// Stand-ins.
void sc_shoot(Entity& self);
void sc_draw_weapon(Entity& self);
// Stand-in: one projectile of the held weapon made at the muzzle; for a beam weapon, its beam.
void sc_shoot_product(Entity& self);

} // namespace qx3
