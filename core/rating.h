#pragma once
// Whether the player has rated the game, kept in the data file.

namespace qx3 {

class Game;

bool sc_game_rated(Game& g);
void sc_game_rated_save(Game& g);

} // namespace qx3
