#pragma once
// Playing a recorded run to its win, headless or in a real window, and saying where the hero
// went when it does not win.

#include "engine/input_script.h"

#include <string>

namespace qx3 {
class Game;
}

namespace qx3::test {

// Plays the script from the game's current step until the level is won or `longest` steps
// have passed; the hero's track every `every` steps: his place and health, the kills toward
// the goal and the keys left.
std::string play_to_win(Game& g, InputScript& script, long longest, long every);

// Plays the game in a real window under a virtual X server with these arguments (a room, a
// run, a seed and the steps to play) and answers whether the level was won by the end; the
// failure names what went wrong.
void expect_wins_in_window(const std::string& arguments);

} // namespace qx3::test
