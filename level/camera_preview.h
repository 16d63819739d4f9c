#pragma once
// The camera's preview of a level's boss, finish and hero on the first attempt at it.

#include "engine/kind.h"

namespace qx3 {

class Game;

// Pans the view to the first instance of the kind, holding it at the view's centre, and sets
// the level controller's frame timer `timer` to fire after the pan and the hold. With none
// to show, the timer fires the next step, so the preview goes on without it.
void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer);
// Ends the preview: the view follows the hero again and, while he lives, the world runs and
// the playing screen shows; a dead hero leaves both to his death.
void sc_camera_postview(Game& g);

} // namespace qx3
