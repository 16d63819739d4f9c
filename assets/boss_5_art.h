#pragma once
// The dragon of stage five's loose parts, drawn apart from its body so they can wobble: the
// far wing, the near wing and the tail.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_boss_5_art(std::vector<Art>& art);

} // namespace qx3
