// The menu room's screens: title, main menu, mode choice, story and credits.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(st_ui_game_logo);

} // namespace qx3
