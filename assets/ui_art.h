#pragma once
// The interface's pictures: the touch controls, the back button and its frame, the weapon
// chooser's buttons, the menu backdrop's gradient band and pattern, and the title band.

#include "assets/art.h"

namespace qx3 {

void add_ui_art(std::vector<Art>& art);

} // namespace qx3
