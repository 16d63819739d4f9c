#pragma once
// Where the buttons meet the player's fingers: touches in screen space over a touch area.

#include "engine/box.h"

namespace qx3 {

class Game;

// Whether a screen-space point lies in `area`; a point on the left or top edge is inside,
// one on the right or bottom edge is not.
bool sc_point_in_area(const Box& area, double x, double y);
// Whether any of touches 0 to count - 1 is down at a point inside `area`.
bool sc_touch_in_area(const Game& g, int count, const Box& area);

} // namespace qx3
