#pragma once
// The pictures of guns and their shots: every gun a fighter holds, the enemies' shots,
// blaster bolts, bfg balls and rockets.

#include "assets/art.h"

namespace qx3 {

void add_weapon_art(std::vector<Art>& art);

} // namespace qx3
