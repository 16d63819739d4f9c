#pragma once
// The playing screen: the pause, move, map, jump, skill and weapon controls, laid out by the
// control-size setting, and the HUD sticker. The level controller builds it with the level's other
// screens; a room with a hero and no level controller (the touch room, the walls' test room)
// builds it in its creation code.

namespace qx3 {

class Game;

// Builds the playing screen (the builder of `screen_control`, run as its opener).
void sc_ui_control(Game& g);
// Builds and shows the playing screen unless it is built or a level controller, which shows
// the level's screens itself, is in the room.
void sc_playing_screen_ensure(Game& g);

} // namespace qx3
