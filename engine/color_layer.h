#pragma once
// The plain coloured back layer under a room built in code.

#include "engine/room.h"

namespace qx3 {

// Depth 999 keeps it behind every layer a room's map gives.
Layer color_layer(Color color, int depth = 999);

} // namespace qx3
