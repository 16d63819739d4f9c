#pragma once
// The language flags of the settings screen: one frame per language id, from English to
// Chinese.

#include "assets/art.h"

namespace qx3 {

void add_flag_art(std::vector<Art>& art);

} // namespace qx3
