#pragma once
// Pickups and drops.

#include "core/game.h"

namespace qx3 {

// Stand-in: the coins and crystals still lying in the level, banked at the finish.
void sc_money_bank(Game& g);

} // namespace qx3
