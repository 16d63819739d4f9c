#pragma once
// The challenge cards' preview pictures s_preview_1 to s_preview_23: a small landscape of
// platforms under a sky, each its own by its number.

#include "assets/art.h"

namespace qx3 {

void add_preview_art(std::vector<Art>& art);

} // namespace qx3
