#pragma once
// The level screens' own buttons: the speedrun's restart mark and the start screen's re-roll.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_level_screen_art(std::vector<Art>& art);

} // namespace qx3
