#pragma once
// The HUD's own pictures: the goal pointer, the kill icon and the arena score plate.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_hud_art(std::vector<Art>& art);

} // namespace qx3
