#pragma once
// The pictures of guns and their shots: every gun a fighter holds, the launchers' and
// mounts' guns, blaster bolts and bfg balls.

#include "assets/art.h"

namespace qx3 {

void add_weapon_art(std::vector<Art>& art);

} // namespace qx3
