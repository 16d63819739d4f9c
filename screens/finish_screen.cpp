#include "screens/finish_screen.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_ui_finish(Game& g)
{
    hook_note(g, "sc_ui_finish");
}

} // namespace qx3
