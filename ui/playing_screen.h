#pragma once
// The playing screen as far as its touch controls go: the move, jump and map controls, laid
// out by the control-size setting. The level controller builds it with the level's other
// screens; a room without one (the touch room, a room tried on its own) gets it from the
// hero's room start, which in every room has the view keep him in its middle.

namespace qx3 {

class Game;

// Builds the playing screen's controls (the builder of `screen_control`, run as its opener).
void sc_ui_control(Game& g);
// At a room start with a hero: builds and shows the playing screen unless it is built or a
// level controller, which shows the level's screens itself, is in the room.
void sc_playing_screen_ensure(Game& g);

} // namespace qx3
