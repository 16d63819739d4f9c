#include "screens/rating_prompt.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_ui_rate(Game& g)
{
    hook_note(g, "sc_ui_rate");
}

} // namespace qx3
