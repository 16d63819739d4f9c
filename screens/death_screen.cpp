#include "screens/death_screen.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_ui_crash(Game& g)
{
    hook_note(g, "sc_ui_crash");
}

} // namespace qx3
