#pragma once
// The one way to hurt a body, and the health it gets back by itself.

#include "world/entity.h"

namespace qx3 {

// An `infinite` amount kills outright; a finite one does nothing while the body's
// `damage_shield` lasts, else takes the shield first, then health; at 0 health the attacker
// is kept in `killer` and the death dispatch runs. Nothing is hurt once the level is won, and
// a body dies once.
void sc_target_damage(Entity& target, double amount, Kind attacker);
// Stand-in: regeneration of health and shield over time.
void sc_regeneration(Entity& self);

} // namespace qx3
