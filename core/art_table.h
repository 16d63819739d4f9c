#pragma once
// The skill table `ds_art`: passive arts and active skills, with their prices.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_art_config(Game& g);

} // namespace qx3
