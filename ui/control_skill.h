#pragma once
// The skill button: it charges while the world runs, starts the hero's active skill when
// pressed with a full charge, runs it for its duration (an instant skill starts, runs once
// and ends in one step), and charges again from empty.

#include "ui/control.h"

#include <string>

namespace qx3 {

class control_skill : public control {
public:
    QX3_KIND(control_skill, control)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;

    std::string skill_name;
    int skill_type = none;
    int skill_timer = none;
    int skill_reload = 0;
    int _skill_reload = 0;
    int _skill_timer = 0;
    bool skill_active = false;
};

// A skill applied to the hero readies the button: the first one gives it its key, type,
// duration (`none` for an instant skill) and recharge, in seconds; any one leaves it ready,
// not running, with a full charge.
void sc_control_skill_ready(control_skill& self, const std::string& name, int type, int timer,
                            int reload);

} // namespace qx3
