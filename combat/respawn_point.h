#pragma once
// The hero's respawn point, recorded on safe ground, and the zones where none may be.

#include "world/entity.h"

namespace qx3 {

// Stand-ins: the hero's record of his point, and the no-respawn zones laid over the ends of
// fixed lasers and the paths of moving saws and walls.
void sc_respawn_actor_math(Entity& self);
void sc_respawn_zone(Game& g);

} // namespace qx3
