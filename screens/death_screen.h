#pragma once
// The death screen: its respawns, restart, menu and sharing.

namespace qx3 {

class Game;

// Stand-in: builds and shows the death screen.
void sc_ui_crash(Game& g);

} // namespace qx3
