#pragma once
// What creatures want and how they move on it: walkers' and flyers' behaviour, the walkers'
// intents turned into controls and movement, and the flyers' contacts.

#include "world/entity.h"

namespace qx3 {

// A walker's status and intent for this step: asleep far from its target, chasing it within
// reach and sight, wandering on its own rhythm otherwise.
void sc_logic_enemy_ground(Entity& self);
// The walking bosses' walk: they keep their target, turn at walls and climb them, and stand a
// while after each shot of their active mount.
void sc_logic_enemy_boss_4(Entity& self);
// A flyer's status for this step: pursuing, holding position to shoot, or asleep after
// enough steps in all beyond its sleep distance.
void sc_logic_enemy_fly(Entity& self);
// A walker's intent turned into its five control flags.
void sc_control_enemy_ground(Entity& self);
// A walker's own speeds for this step from its controls and contacts: walking, braking,
// jumping, clinging, climbing and leaping off walls.
void sc_moving_enemy_ground(Entity& self);
// Flyers of one side step 1 px apart on each axis.
void sc_collision_fly_group(Entity& self, Entity& other);
// A flyer under a grounded hero rises over the wall it meets.
void sc_collision_fly_wall(Entity& self, Instance& wall);

} // namespace qx3
