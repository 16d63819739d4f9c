#pragma once
// The level's pictures: walls, boxes, bricks, moving walls, conveyors, keys, the finish,
// gadgets and traps, the tilesets of the wall layers, and the plain collision masks.

#include "assets/art.h"

namespace qx3 {

void add_level_art(std::vector<Art>& art);

} // namespace qx3
