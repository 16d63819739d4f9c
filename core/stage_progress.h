#pragma once
// What the data file keeps of each stage: whether it is open, the level to play next and the
// kills over its won levels, each read back held to its range.

#include <string>

namespace qx3 {

class Game;

std::string sc_stage_section(int stage);
bool sc_stage_locked(Game& g, int stage);
// From 1 to the levels of a stage.
int sc_stage_level(Game& g, int stage);
int sc_stage_kill(Game& g, int stage);

} // namespace qx3
