#pragma once
// How fighters come back: arena fighters at the arena markers, and the teammates drawn and
// brought in at a stage start.

#include "core/game.h"

#include <string>

namespace qx3 {

// Stand-ins: a fighter placed at an arena marker, the teammates drawn, and brought in.
void sc_arena_respawn(Game& g, const std::string& name);
void sc_team_random(Game& g);
void sc_respawn_team(Game& g);

} // namespace qx3
