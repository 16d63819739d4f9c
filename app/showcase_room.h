#pragma once
// A room built in code that shows the painted sprites, the wall tiles and text: the room
// the desktop opens when no other is asked for, and the review of the game's look.

#include <string>

namespace qx3 {

class World;

inline const std::string showcase_room = "room_showcase";

void add_showcase_room(World& world);

} // namespace qx3
