#pragma once
// Playing a room straight away as a stage level, as the stage choice would start it: it opens
// on the start screen's rolling skill slots. For watching a room's waves in the window or
// headless.

#include <string>

namespace qx3 {

class Game;

// Starts stage `stage` and enters `room` now as its level `level`; false when
// the stage does not exist or the room cannot be entered (the game's tables must be built).
bool stage_room_start(Game& g, const std::string& room, int stage, int level = 1);

} // namespace qx3
