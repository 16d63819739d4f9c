#pragma once
// Blood marks: bleeding bodies leave their colour on the walls they touch and on the traps
// that hurt them, and the marks survive a restart of the same room through the temporary
// file. Traps keep one colour each, static walls one picture per 48-px cell and face (on
// four layers), moving walls and boxes one list of segments per face, drawn by the wall.

#include "world/entity.h"

namespace qx3 {

// A bleeding body touching, on its `side`, a static wall (its cells) or a moving wall or
// box (its segments).
void sc_mark_static_math(Entity& self, int side);
void sc_mark_dinamic_math(Entity& self, int side, Entity& wall);
// The marks a moving wall or box carries, drawn over it.
void sc_mark_dinamic_draw(Entity& self);
// cmd_set at every start of a level room builds the marks and restores the saved ones;
// cmd_save just before a restart keeps them in the file; cmd_clear, on leaving the level,
// forgets them. After a save or a clear no mark is taken or drawn until the next cmd_set.
void sc_mark(Game& g, int command);
// Forgets the saved marks, so another level starts clean.
void sc_mark_ini_clear(Game& g);
// A trap bloodied or of another colour, recorded so a restart shows it again.
void sc_mark_trap_math(Entity& trap);

} // namespace qx3
