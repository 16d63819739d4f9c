#pragma once
// The press bounce: a short dip and a spring back that ends where it began.

#include "engine/path.h"

namespace qx3 {

Path path_button();

} // namespace qx3
