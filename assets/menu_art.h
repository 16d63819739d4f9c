#pragma once
// The menu room's pictures: the game's logo, the menu buttons, the mode cards and the
// control-size bar.

#include "assets/art.h"

namespace qx3 {

void add_menu_art(std::vector<Art>& art);

} // namespace qx3
