#pragma once
// What happens when a fighter's health reaches zero: kills and arena frags counted, what it
// leaves behind, and the way back started.

#include "world/entity.h"

namespace qx3 {

class actor;
class creature;

// The death dispatch, run by the damage routine at zero health with `killer` set.
void sc_target_crash(Entity& self);
// Each destroys the dying fighter.
void sc_crash_actor(actor& self);
void sc_crash_enemy(creature& self);
void sc_crash_friend(creature& self);

} // namespace qx3
