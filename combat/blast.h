#pragma once
// Blasts: a bursting rocket, grenade or bfg ball, a railgun's after-blast, the hero's
// respawn blast and the saw skill hurt every body of the caller's target kinds around a
// centre, less with the distance; behind a wall a rocket's or a grenade's does not reach.

#include "world/entity.h"

namespace qx3 {

// Run as the bursting body (or the hero, for `blast_respawn` and `blast_saw`, which make him
// his own owner first): hurts, for the caller's side, every body of its target kinds but its
// owner. `kind` is a weapon type or one of the two blast codes.
void sc_collision_explosion(Entity& self, int kind);
// The share of a blast's damage that reaches a body of `radius` whose centre is `distance`
// from the blast's: all of it within the inner radius, falling linearly to nothing at the
// outer, both reached farther by a larger body.
double sc_math_damage_radius(double inner, double outer, double radius, double distance);

} // namespace qx3
