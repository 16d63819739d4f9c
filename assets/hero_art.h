#pragma once
// The heroes' skins: a sheet of four frames facing left (stand, stride, other stride, jump),
// 64 by 96 pixels with the origin at the feet, so a skin scale of 96 over the height is 1;
// and their hats.

#include "assets/art.h"

namespace qx3 {

void add_hero_art(std::vector<Art>& art);

} // namespace qx3
