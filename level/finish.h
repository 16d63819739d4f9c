#pragma once
// Winning a level: the enemies left are removed, the finish screen is asked for, a
// challenge's medal and reward are paid, the money lying about is banked and the progress
// saved.

#include "core/challenge_table.h"

namespace qx3 {

class Game;

// The steps from the win to the finish screen.
inline constexpr int finish_screen_delay = 60;

void sc_finish(Game& g);

} // namespace qx3
