#pragma once
// The death and finish screens' own pictures: the respawn plate, the video mark and the
// new-record badge.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_result_screen_art(std::vector<Art>& art);

} // namespace qx3
