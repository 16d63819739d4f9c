#pragma once
// The boot: the logical screen, the run's globals, every table in its fixed order, the data
// file's first touch and the controllers that live for the whole run.

namespace qx3 {

class Game;

void sc_game_config(Game& g);
// Reads the display size and widens or heightens the view port to the display's shape,
// keeping the other side: the logical screen and the screen-space layer.
void sc_screen_fit(Game& g);

} // namespace qx3
