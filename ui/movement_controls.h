#pragma once
// The controls that move the hero: left, right and jump. Each writes its held and pressed
// flags into the hero in its own step while it is on, and clears them when it is destroyed.

#include "ui/control.h"

namespace qx3 {

class control_jump : public control {
public:
    QX3_KIND(control_jump, control)
    void on_create() override;
};

class control_left : public control {
public:
    QX3_KIND(control_left, control)
    void on_create() override;
};

class control_right : public control {
public:
    QX3_KIND(control_right, control)
    void on_create() override;
    void on_draw_gui() override { draw_picture(true, true); }
};

} // namespace qx3
