#pragma once
// The stage bosses: their bodies, the layers behind the flying ones, and the portraits the
// boss bar and the stage screens show.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_boss_art(std::vector<Art>& art);

} // namespace qx3
