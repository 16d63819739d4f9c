#pragma once
// Every game starts here: the mode, the attempt count, the saved choice, the kill goal, the
// theme and the room.

namespace qx3 {

class Game;

void sc_game_mode_start(Game& g, int mode);
// The kill goal of the current stage and level.
void sc_math_kill_max(Game& g);

} // namespace qx3
