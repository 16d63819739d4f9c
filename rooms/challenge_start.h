#pragma once
// Playing a challenge's room straight away, as the challenge chosen in the menu would start
// it: the review of a room's recorded run, in the window or headless, and its test.

#include <string>

namespace qx3 {

class Game;

// Starts the challenge of mode `mode` played in `room` and enters the room now; false when no
// such challenge is played there or the room cannot be entered (the game's tables must be
// built).
bool challenge_start(Game& g, const std::string& room, int mode);

} // namespace qx3
