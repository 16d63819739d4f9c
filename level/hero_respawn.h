#pragma once
// The hero brought back at his recorded respawn point, with the playing screen shown again:
// by the death flow and by the death screen's respawns.

namespace qx3 {

class Game;

// Does nothing while no point is recorded.
void sc_respawn_actor(Game& g);

} // namespace qx3
