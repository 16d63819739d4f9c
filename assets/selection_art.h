#pragma once
// The pictures of choosing what to play: the play and next buttons, the stage arrows and map
// nodes, the challenge card with its medals, and the list's preview, unlock, leaderboard and
// hero-shop buttons.

#include "assets/art.h"

namespace qx3 {

void add_selection_art(std::vector<Art>& art);

} // namespace qx3
