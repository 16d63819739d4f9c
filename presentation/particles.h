#pragma once
// The particle emitters of bodies: auras, the hero's blood, the jetpack's exhaust.

#include "world/entity.h"

namespace qx3 {

// Stand-ins.
void sc_mark_actor(Entity& self);
void sc_particle_aura(Entity& self);
// One exhaust particle of the jetpack at a point, in a hue from 0 to 128.
void jetpack_exhaust_particle(Entity& self, double x, double y, double hue);

} // namespace qx3
