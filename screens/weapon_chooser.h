#pragma once
// The weapon chooser: a row of the level's guns to choose from, the equip button and the
// automatic-switch toggle; its opener is the playing screen's weapon control.

#include <string>

namespace qx3 {

class Game;

// Builds the chooser under its code, one card per distinct gun of the level's weapon list.
void sc_ui_weapon(Game& g);
// Adds a card for the gun at the end of the chooser's list, unless it holds one already or
// there is no chooser list.
void sc_weapon_add_new_scroll(Game& g, const std::string& weapon);

} // namespace qx3
