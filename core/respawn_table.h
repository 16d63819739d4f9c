#pragma once
// The respawn table `ds_respawn`'s builder: free respawns, their price and the skill list.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_respawn_config(Game& g);

} // namespace qx3
