#pragma once
// The skill button: it charges while the world runs, starts the hero's active skill when
// pressed with a full charge, runs it for its duration (an instant skill starts, runs once
// and ends in one step), and charges again from empty.

#include "combat/skill_button.h"
#include "ui/control.h"

#include <string>

namespace qx3 {

class control_skill : public control, public SkillButton {
public:
    QX3_KIND(control_skill, control)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;
};

} // namespace qx3
