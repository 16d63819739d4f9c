#pragma once
// The one way to hurt a body, and the health it gets back by itself.

#include "world/entity.h"

namespace qx3 {

// Every hit in the game: bullets, beams, blasts, contact, traps, crushing walls, falls and
// the enemies removed at the finish. Nothing is hurt once the level is won, and a body dies
// once. The blow shows in the damage number and wakes the body; an `infinite` one kills
// outright, through shield and invulnerability. A finite one does nothing while the body's
// `damage_shield` lasts, else takes the shield first, then health, with the arena hero's last
// stand and the hero's hit sound. At 0 health the attacker's side is kept in `killer` and the
// death dispatch runs.
void sc_target_damage(Entity& target, double amount, Kind attacker);
// One step of a body's own recovery: its invulnerability runs down, health and shield grow
// back to their maximum.
void sc_regeneration(Entity& self);

} // namespace qx3
