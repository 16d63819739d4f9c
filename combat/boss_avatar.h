#pragma once
// The portrait of the stage's boss, shown beside the boss bar and on the stage screens.

#include "core/game.h"

#include <string>

namespace qx3 {

// The avatar sprite of the current stage's boss: `s_boss_avatar_1` for anything unknown.
std::string sc_boss_avatar(const Game& g);
// Draws that avatar centred at (x, y).
void sc_boss_avatar(Game& g, double x, double y, double scale);

} // namespace qx3
