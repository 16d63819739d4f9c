#pragma once
// Playing a room straight away as a stage level, as the stage choice would start it but past
// its start screen: for watching a room's waves in the window or headless.

#include <string>

namespace qx3 {

class Game;

// Starts stage `stage`, enters `room` now as its level `level` and starts the play; false when
// the stage does not exist or the room cannot be entered (the game's tables must be built).
bool stage_room_start(Game& g, const std::string& room, int stage, int level = 1);

} // namespace qx3
