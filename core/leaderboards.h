#pragma once
// The stored records posted to the game services' leaderboards.

namespace qx3 {

class Game;

// Stand-in: submits the best speedrun times and the intro kill record.
void sc_post_leaderboard(Game& g);

} // namespace qx3
