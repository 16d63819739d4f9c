#pragma once
// The playing screen as far as its touch controls go, standing in for the in-level screens'
// builder and the level controller's room start until they land: the hero's room gets the
// move, jump and map controls, laid out by the control-size setting, and the view keeps him
// in its middle.

namespace qx3 {

class Game;

// Builds the playing screen's controls (the builder of `screen_control`, run as its opener).
void sc_ui_control(Game& g);
// At a room start with a hero: builds and shows the playing screen unless it is built or a
// level controller, which shows the level's screens itself, is in the room.
void sc_playing_screen_ensure(Game& g);

} // namespace qx3
