#pragma once
// Homing rockets and lobbed, sticking grenades.

#include "combat/bullet.h"

namespace qx3 {

// Stand-ins: a rocket's and a grenade's own set-up after the common one, and their hit tests.
void sc_bullet_param_rocket(obj_bullet& self);
void sc_bullet_param_grenade(obj_bullet& self);
void sc_collision_bullet_rocket(obj_bullet& self);
void sc_collision_bullet_grenade(obj_bullet& self);

} // namespace qx3
