#pragma once
// The stored records posted to the game services' leaderboards.

namespace qx3 {

class Game;

// Submits every speedrun best time whose check value holds, in hundredths of a second, and
// an intro kill record above 0, each to its board when it has one. Starts the sign-in first
// when needed, without waiting for it.
void sc_post_leaderboard(Game& g);

} // namespace qx3
