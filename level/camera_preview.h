#pragma once
// The camera's preview of a level's boss, finish and hero on the first attempt at it.

#include "engine/kind.h"

namespace qx3 {

class Game;

// Stand-in: pans the view to an instance of the kind and, when one exists, sets the level
// controller's frame timer `timer` to fire after the pan and the hold.
void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer);
// Ends the preview: the view follows the hero, the world runs, the playing screen shows.
void sc_camera_postview(Game& g);

} // namespace qx3
