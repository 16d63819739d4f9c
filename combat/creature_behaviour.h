#pragma once
// What creatures want and how they move on it: walkers' and flyers' behaviour, the walkers'
// intents turned into controls and movement, and the flyers' contacts.

#include "world/entity.h"

namespace qx3 {

// Stand-ins: the behaviour of walkers, of the fourth boss and of flyers, each leaving the
// intent as it is.
void sc_logic_enemy_ground(Entity& self);
void sc_logic_enemy_boss_4(Entity& self);
void sc_logic_enemy_fly(Entity& self);
// Stand-ins: a walker's intent turned into its control flags, and its movement on them.
void sc_control_enemy_ground(Entity& self);
void sc_moving_enemy_ground(Entity& self);
// Stand-ins: flyers of one side stepping apart, and a flyer meeting a wall.
void sc_collision_fly_group(Entity& self, Entity& other);
void sc_collision_fly_wall(Entity& self, Instance& wall);

} // namespace qx3
