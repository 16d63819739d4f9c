#include "screens/ads.h"

#include "core/hook_log.h"

#include <string>

namespace qx3 {

void sc_ads_show(Game& g, int type)
{
    hook_note(g, "sc_ads_show " + std::to_string(type));
}

} // namespace qx3
