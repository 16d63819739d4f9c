#pragma once
// The weapon chooser's own controls: the hidden close control that only its key reaches, the
// equip button, the automatic-switch toggle and the weapon cards of the chooser's list.

#include "ui/button.h"
#include "world/anim_records.h"

namespace qx3 {

class control_weapon_close : public button {
public:
    QX3_KIND(control_weapon_close, button)
    void on_create() override;
    void on_timer(int n) override;
};

class control_weapon_equip : public button {
public:
    QX3_KIND(control_weapon_equip, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

class control_weapon_auto : public button {
public:
    QX3_KIND(control_weapon_auto, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// A weapon card: a tap on the selected card presses it, and a second tap inside that press's
// delay equips its weapon and closes the chooser.
class control_weapon_type : public button {
public:
    QX3_KIND(control_weapon_type, button)
    void on_create() override;
    void on_step() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    double x_add = -48, y_add = 48;
    int skin_back = 0;
    bool double_click = false;
    AnimSelect ds_anim_select;
};

} // namespace qx3
