#pragma once
// Running the game on the desktop: headless, stepping as fast as it can, or in a window at
// 60 steps a second.

#include "app/options.h"

namespace qx3 {

class Game;

// Answers the program's exit code.
int run_game(Game& game, const Options& options);

} // namespace qx3
