#pragma once
// The rating prompt, offered after a completed stage until the player has rated.

namespace qx3 {

class Game;

// Stand-in: builds the rating prompt; today it builds nothing.
void sc_ui_rate(Game& g);

} // namespace qx3
