#pragma once
// The weapon and bullet tables `ds_weapon` and `ds_bullet`.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_weapon_config(Game& g);

} // namespace qx3
