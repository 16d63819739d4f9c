#pragma once
// The pickups' pictures: medkit, shield, jetpacks, double jump, quad damage, and the meat
// chunks with their bones.

#include "assets/art.h"

namespace qx3 {

void add_pickup_art(std::vector<Art>& art);

} // namespace qx3
