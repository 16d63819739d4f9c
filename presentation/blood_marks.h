#pragma once
// Blood marks left on walls and traps, kept over a restart of the room.

#include "world/entity.h"

namespace qx3 {

// Stand-ins: a mark where a bleeding body touches a static wall on a side, or a moving
// wall; the marks a moving wall or box carries, drawn over it.
void sc_mark_static_math(Entity& self, int side);
void sc_mark_dinamic_math(Entity& self, int side, Entity& wall);
void sc_mark_dinamic_draw(Entity& self);
// Stand-ins: the kept marks of the level (cmd_set restores them, cmd_save keeps them over a
// restart), and the kept marks cleared.
void sc_mark(Game& g, int command);
void sc_mark_ini_clear(Game& g);
// Stand-in: a trap's blood mark recorded, so a restart shows it again.
void sc_mark_trap_math(Entity& trap);

} // namespace qx3
