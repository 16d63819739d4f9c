#pragma once
// The hero's keys on a desktop until the touch controls are part of the game: Left and
// Right steer, Up jumps, and the view keeps him in its middle. It writes a flag only when
// its key goes down or up (and clears a press the step after), so whatever else writes the
// hero's flags is left alone while no key is touched.

#include "world/actor.h"

namespace qx3 {

class keyboard_controls : public Instance {
public:
    QX3_KIND(keyboard_controls, Instance)

    void on_create() override;
    void on_begin_step() override;
    void on_destroy() override;

private:
    struct Key {
        int code;
        bool actor::*held;
        bool actor::*down;
    };
    static constexpr Key keys[] = {
        {37, &actor::_control_left, &actor::_control_left_down},
        {39, &actor::_control_right, &actor::_control_right_down},
        {38, &actor::_control_jump, &actor::_control_jump_down},
    };
    bool pressed_last_step_[3] = {false, false, false};
};

// Makes the stand-in once, for a room with a hero in it.
void keyboard_controls_ensure(World& w);

} // namespace qx3
