#pragma once
// Gadgets: jumpers, portals, sticky ceilings, lasers and their buttons.

#include "world/entity.h"

namespace qx3 {

// Stand-in: a body passing through portals; today only its portal timer runs down.
void sc_portal_math(Entity& self);

} // namespace qx3
