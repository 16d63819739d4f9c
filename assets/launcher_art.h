#pragma once
// The fixed guns: the launchers (also the bosses' weapon mounts), the turret and the pieces
// a broken launcher bursts into.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_launcher_art(std::vector<Art>& art);

} // namespace qx3
