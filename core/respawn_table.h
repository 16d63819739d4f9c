#pragma once
// The respawn table `ds_respawn`'s builder: the respawn blast, the invulnerability after a
// respawn, the arena's distance rule and the wait from a death to its handling.

namespace qx3 {

class Game;

void sc_respawn_config(Game& g);

} // namespace qx3
