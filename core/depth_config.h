#pragma once
// The draw order: the depth of every object kind and of the named room layers and particle
// systems. A smaller depth is drawn in front.

#include "engine/kind.h"

#include <string_view>

namespace qx3 {

int sc_depth_config(Kind kind);
int sc_depth_config(std::string_view name);

} // namespace qx3
