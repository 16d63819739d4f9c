#include "screens/in_level_screens.h"

#include "core/hook_log.h"
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(st_ui_info);
QX3_KIND_TO_COME(st_ui_study);

void st_ui_fight_pic_create(Game& g, double /*x*/, double /*y*/)
{
    hook_note(g, "st_ui_fight_pic");
}

} // namespace qx3
