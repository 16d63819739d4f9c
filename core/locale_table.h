#pragma once
// The translation table: every English text the game draws, in each language.

namespace qx3 {

class Game;

// Stand-in: builds the table at its place in the boot order.
void sc_locale_config(Game& g);

} // namespace qx3
