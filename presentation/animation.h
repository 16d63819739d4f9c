#pragma once
// Animation records: set up by the `_set` routines, advanced each step by the routine of the
// record's name.

#include "world/entity.h"

namespace qx3 {

// Stand-ins.
void sc_anim_actor_frame_set(Entity& self);
void sc_anim_ground_frame_set(Entity& self);
void sc_anim_fly_frame_set(Entity& self);
void sc_anim_actor_angle_set(Entity& self);
void sc_anim_actor_finish_set(Entity& self);
void sc_anim_worm_set(Entity& self);
void sc_anim_jelly_set(Entity& self, double amp, double add);
void sc_anim_actor_angle(Entity& self);
void sc_anim_actor_finish(Entity& self);
void sc_anim_actor_frame(Entity& self);
void sc_anim_worm(Entity& self, double vspeed_now, double vspeed_before);

} // namespace qx3
