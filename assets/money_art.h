#pragma once
// The money screen's pictures: the money button, the spin button, the prize wheel and the
// pointer over it.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_money_art(std::vector<Art>& art);

} // namespace qx3
