#pragma once
// Playing the intro straight away, as the end of the story starts it: for watching its
// recorded run (rooms/room_intro.input) in the window or headless, and its test.

#include <string>

namespace qx3 {

class Game;

// Starts the intro and enters its room now when `room` is the intro's room; false otherwise
// or when the room cannot be entered (the game's tables must be built).
bool intro_start(Game& g, const std::string& room);

} // namespace qx3
