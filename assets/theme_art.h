#pragma once
// The themes' pictures: the six skies, the ground strip, each theme's tilesets of the wall,
// border and grass layers, and the dressing: plants, tufts, hanging vines and rail ends.

#include "assets/art.h"

#include <string>
#include <string_view>

namespace qx3 {

void add_theme_art(std::vector<Art>& art);

// The tileset a theme's tile layer shows: themes that share one name the same picture.
std::string theme_tileset(std::string_view layer, std::string_view theme);

} // namespace qx3
