#pragma once
// The pictures of traps and gadgets: saws, blades, snares, cactuses, lava, lasers and their
// buttons, the thrower and the turret, jumpers, sticky ceilings, chains and the lessons'
// checkpoint.

#include "assets/art.h"

namespace qx3 {

void add_trap_art(std::vector<Art>& art);

} // namespace qx3
