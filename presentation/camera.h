#pragma once
// The level's and the menu room's camera, and the cinema bars. The camera's state is the
// game's `camera` record, so the blasts of the fight, below the level, can shake it.

#include <string>

namespace qx3 {

class Game;

// Builds the camera record and the level's view: the screen's shape at the `sleep` zoom,
// following the hero, centred on him when he is there.
void sc_camera_setup(Game& g);
// The level camera's step: zoom, view size and shake, glide and tilt. `map_held`: the map
// control is held, which shows the whole level and holds the pause while it does.
void sc_camera_math(Game& g, bool map_held);
// The parts of that step, in their order.
void sc_camera_scale(Game& g, bool map_held);
void sc_camera_view(Game& g);
void sc_camera_move(Game& g);
void sc_camera_rotate(Game& g);
// A blast at (x, y) shakes the view when within reach of its centre; `none` for either
// takes the centre's. Nothing outside a level.
void sc_camera_shake(Game& g, double x, double y);
// The menu room's plain camera: the screen's shape, still, at the room's corner.
void sc_camera_menu(Game& g);
// The member of the camera record whose zooms the level uses.
std::string sc_camera_cfg(const Game& g);

// The cinema bars, sliding in, and their closing: every one slides out and goes.
void particle_cinema_create(Game& g);
void sc_cinema_close(Game& g);

} // namespace qx3
