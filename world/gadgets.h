#pragma once
// Gadgets: jumpers, portals, sticky ceilings, lasers and their buttons.

#include "world/entity.h"

namespace qx3 {

// Each body counts its portal cooldown down in its step, so a portal does not send it back
// at once.
void sc_portal_math(Entity& self);

// The loose bodies and walkers gadgets act on, of the kinds the game has.
std::vector<Kind> gadget_bodies();

// A pickup or key placed `_static`, hanging where it was put: no zone wakes it.
bool gadget_fixed(const Instance& body);
// Whether a body is one a gadget moves: a fixed pickup or key is not, nor a homing coin.
bool gadget_moves(const Instance& body);

} // namespace qx3
