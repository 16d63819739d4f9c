#pragma once
// The settings' pictures: the sound toggle, the door to the climb scheme, its illustration of
// a hero at a wall, and the statistics' secrets button.

#include "assets/art.h"

namespace qx3 {

void add_settings_art(std::vector<Art>& art);

} // namespace qx3
