#include "screens/in_level_screens.h"

#include "core/hook_log.h"
#include "core/level_screens.h"
#include "engine/kind.h"
#include "screens/pause_screen.h"
#include "screens/start_screen.h"
#include "screens/weapon_chooser.h"

namespace qx3 {
namespace {

[[maybe_unused]] const bool registered = register_level_screens(
    {.start = sc_start_screen_open, .pause = sc_ui_pause, .weapon = sc_ui_weapon});

} // namespace

QX3_KIND_TO_COME(st_ui_study);

void st_ui_fight_pic_create(Game& g, double /*x*/, double /*y*/)
{
    hook_note(g, "st_ui_fight_pic");
}

} // namespace qx3
