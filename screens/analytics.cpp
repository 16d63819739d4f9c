#include "screens/analytics.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_analitics_log(Game& g, const std::string& action)
{
    hook_note(g, "sc_analitics_log " + action);
}

} // namespace qx3
