#pragma once
// The settings builder and the choice of language at start.

namespace qx3 {

class Game;

// Declares the settings, then reads the player's saved ones, the consent answer and the
// language. A saved value out of its range is held to it.
void sc_setting_config(Game& g);
// Fills the language chooser's order and sets the language from the saved choice, else
// from the device's language and region.
void sc_locale_setup(Game& g);

} // namespace qx3
