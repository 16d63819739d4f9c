#pragma once
// What the buttons read of the player's hands: touches in screen space and held keys.

#include "engine/box.h"

namespace qx3 {

class Game;

// Whether any of touches 0 to count - 1 is down at a point inside `area`; a point on the
// left or top edge is inside, one on the right or bottom edge is not.
bool sc_touch_in_area(const Game& g, int count, const Box& area);
bool sc_key_held(const Game& g, int key);
bool sc_touch_held(const Game& g, int n);

} // namespace qx3
