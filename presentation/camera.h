#pragma once
// The level's and the menu room's camera, and the cinema bars.

namespace qx3 {

class Game;

// Stand-ins: the camera's set-up for the level and its step.
void sc_camera_setup(Game& g);
void sc_camera_math(Game& g);
// Stand-in: the menu room's camera.
void sc_camera_menu(Game& g);
// Stand-ins: the cinema bars, and their closing.
void particle_cinema_create(Game& g);
void sc_cinema_close(Game& g);

} // namespace qx3
