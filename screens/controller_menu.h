#pragma once
// The menu room's controller: it builds the room's standing screens and shows the one the
// master controller names, runs the title's input and the main menu's back key, and offers
// the rating prompt after a completed stage.

#include "engine/instance.h"

namespace qx3 {

// Its frame timers: leaving the title once the fade is black, and the rating prompt.
inline constexpr int timer_leave_title = 0;
inline constexpr int timer_rate = 4;

class controller_menu : public Instance {
public:
    QX3_KIND(controller_menu, Instance)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

} // namespace qx3
