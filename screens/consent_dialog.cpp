#include "screens/consent_dialog.h"

#include "core/controller_total.h"
#include "core/game.h"
#include "core/hook_log.h"
#include "core/screen_codes.h"

namespace qx3 {

void sc_ui_gdpr_dialog(Game& g)
{
    hook_note(g, "sc_ui_gdpr_dialog");
    if (auto* total = g.first<controller_total>())
        total->ui_type = screen_logo;
}

} // namespace qx3
