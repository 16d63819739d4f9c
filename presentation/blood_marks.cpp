#include "presentation/blood_marks.h"

#include "core/hook_log.h"

#include <string>

namespace qx3 {

void sc_mark_static_math(Entity& self, int /*side*/)
{
    hook_note(self.game(), "sc_mark_static_math");
}

void sc_mark_dinamic_math(Entity& self, int /*side*/, Entity& /*wall*/)
{
    hook_note(self.game(), "sc_mark_dinamic_math");
}

void sc_mark_dinamic_draw(Entity& self)
{
    hook_note(self.game(), "sc_mark_dinamic_draw");
}

void sc_mark(Game& g, int command)
{
    hook_note(g, "sc_mark " + std::to_string(command));
}

void sc_mark_ini_clear(Game& g)
{
    hook_note(g, "sc_mark_ini_clear");
}

void sc_mark_trap_math(Entity& trap)
{
    hook_note(trap.game(), "sc_mark_trap_math");
}

} // namespace qx3
