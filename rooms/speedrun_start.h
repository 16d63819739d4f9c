#pragma once
// Playing a speedrun room straight away, as its challenge would start it from the menu: the
// review of a room's recorded run, in the window or headless, and its test.

#include <string>

namespace qx3 {

class Game;

// Starts the speedrun challenge played in `room` and enters the room now; false when no
// speedrun challenge is played there or the room cannot be entered (the game's tables
// must be built).
bool speedrun_start(Game& g, const std::string& room);

} // namespace qx3
