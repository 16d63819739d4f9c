#pragma once
// How fighters come back: by name at a place, in the arena at a marker far from every
// fighter, and the teammates drawn for a stage and brought back to the hero.

#include "core/game.h"

#include <string>

namespace qx3 {

// Creates the hero, bot or teammate of key `name` (looked up in that order) at (x, y); a key
// no table holds creates nothing. A creature reads its entry one step later.
void sc_respawn_creature(Game& g, double x, double y, const std::string& name);
// Brings the fighter of key `name` back at an arena marker, 24 px right of and below it; a
// room without markers brings nothing back.
void sc_arena_respawn(Game& g, const std::string& name);
// Whether the fighter of key `name` comes back in the arena, by the frags.
void sc_arena_respawn_event(Game& g, const std::string& name);
// The teammates of the stage: drawn from the owned ones, and brought back to the hero.
void sc_team_random(Game& g);
void sc_respawn_team(Game& g);

} // namespace qx3
