#pragma once
// The plain coloured back layer under a room built in code.

#include "engine/room.h"

namespace qx3 {

Layer color_layer(Color color);

} // namespace qx3
