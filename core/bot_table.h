#pragma once
// The arena bots' table `ds_bot`.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_bot_config(Game& g);

} // namespace qx3
