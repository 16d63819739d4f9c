#include "ui/hud.h"

namespace qx3 {

void sc_draw_bar_controller(Game& /*g*/) {}

void sc_draw_cursor(Instance& /*hero*/) {}

void sc_draw_finish_count(Game& /*g*/, double /*x*/, double /*y*/, double /*alpha*/) {}

} // namespace qx3
