#pragma once
// The pause control in the playing screen's corner: on release it freezes the world and
// opens the pause screen.

#include "ui/control.h"

namespace qx3 {

class control_pause : public control {
public:
    QX3_KIND(control_pause, control)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override { draw_picture(false, false); }
};

} // namespace qx3
