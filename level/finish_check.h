#pragma once
// The win check: whether the mode's win condition holds in the level being played.

namespace qx3 {

class Game;

// An enemy at this distance from the view's centre, or nearer, keeps a stage level open.
inline constexpr double finish_enemy_distance = 960;

bool sc_finish_check(Game& g);

} // namespace qx3
