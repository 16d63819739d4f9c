// The speedrun ghost replay: its persistent recorder, made at boot, keeps the hero's pose of
// every try (`Game::ghost_pose`, written by his draw).
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(controller_replay);

} // namespace qx3
