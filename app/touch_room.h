#pragma once
// A room built in code for trying the touch controls on a desktop: the hero on a floor with
// the playing screen's move, jump and map controls, driven by the mouse, by touch or by the
// controls' keys.

#include <string>

namespace qx3 {

class Game;

inline const std::string touch_room = "room_touch";

void add_touch_room(Game& g);

} // namespace qx3
