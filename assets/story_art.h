#pragma once
// The intro story's full-screen pictures: the backdrop, the arrival in two flashes, the
// monsters, the hero and the fight.

#include "assets/art.h"

namespace qx3 {

void add_story_art(std::vector<Art>& art);

} // namespace qx3
