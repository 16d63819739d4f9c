#pragma once
// The builders of the balance and colour tables.

namespace qx3 {

class Game;

// Declares health, damage, spawning and the AI's distances, the distances made cumulative:
// a creature chases within its shooting range and a margin, and may sleep beyond that.
void sc_balance_config(Game& g);
void sc_color_config(Game& g);

} // namespace qx3
