#pragma once
// Keeping bodies out of walls: the hero, walkers and loose bodies run it after their own
// movement, on their own speeds, before the engine moves them.

#include "world/obj_wall.h"

namespace qx3 {

// Frees the body from walls, finds the wall on each side, places it flush, stops, bounces
// and carries it, and hands its speeds to the engine.
void sc_collision_wall(Entity& self);
// Pushes the body out of every wall it overlaps; `cmd_stop` when one wall catches it again.
int sc_collision_wall_precheck(Entity& self);
// The wall touched on one side by a body moving at `speed` along that axis, or none.
obj_wall* sc_collision_wall_id(Entity& self, int side, double speed);
obj_wall* sc_collision_wall_static(Entity& self, double speed, int side);
obj_wall* sc_collision_wall_dinamic(Entity& self, double speed, int side);
obj_wall* sc_collision_wall_box(Entity& self, double speed, int side);
// The wall's kind code: conveyor, brick, box, moving or static; `none` for no wall.
int sc_collision_wall_type(const obj_wall* wall);
// Places the body flush against the wall on that side of the body; a box is measured from
// its centre, every other wall from its corner.
void sc_collision_wall_center(Entity& self, const obj_wall& wall, int side);
// Run as a body a wake zone touches.
void sc_collision_dinamic_zone(Entity& self, bool zone_active);

} // namespace qx3
