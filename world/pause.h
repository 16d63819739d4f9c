#pragma once
// Pausing the world: every instance's engine motion is kept aside and stopped, the
// particles freeze and the level's timers are held, so everything resumes where it
// stopped. Screens, buttons, controls and the level controller keep running.

#include "core/game.h"

namespace qx3 {

void sc_pause(Game& g, bool on);

} // namespace qx3
