#pragma once
// Pickups and drops.

#include "core/game.h"

#include <string>

namespace qx3 {

// Stand-in: the coins and crystals still lying in the level, banked at the finish.
void sc_money_bank(Game& g);
// Stand-in: gives a weapon pickup what it holds (`item_name`): a weapon key, `random` for
// one of its own choosing, or empty for none.
void sc_item_name_set(Instance& pickup, const std::string& item_name);

} // namespace qx3
