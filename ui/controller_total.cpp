/*
 * Re-arms timer 0 while touch 0 is held, then clears the press lock.
 */
#include "ui/controller_total.h"

#include "core/game.h"
#include "ui/press_input.h"

namespace qx3 {

void controller_total::on_timer(int n)
{
    if (n != 0)
        return;
    if (sc_touch_held(game(), 0)) {
        timer[0] = 1;
        return;
    }
    game().button_pressed = false;
}

} // namespace qx3
