#pragma once
// The money screen, where a watched video spins the prize wheel: built anew at every opening,
// its wheel at rest.

namespace qx3 {

class Game;

// Builds the money screen under its code, its back button returning to `opener`; its caller
// shows it.
void sc_ui_shop_money(Game& g, int opener);

} // namespace qx3
