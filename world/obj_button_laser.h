#pragma once
// Laser and turret buttons, pressed by the hero or a box. An "any" button switches its
// lasers or turrets while any button of its group is held, and lets go a while after the
// last contact; an "all" button switches them for good once every button of its group is
// pressed.

#include "world/entity.h"

namespace qx3 {

inline constexpr int button_any = 1, button_all = 2;

class obj_button_laser : public Entity {
public:
    QX3_KIND(obj_button_laser, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_room_start() override;
    void on_step() override { frame = _pressed ? 1 : 0; }
    void on_timer(int n) override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void describe(ValueMap& fields) const override;

    Kind target;
    bool _pressed = false;
    int type = button_any;
    int index = none;
    int pressed_timer = none;
    bool is_all = false;
};

// A button whose lasers start switched off.
class obj_button_laser_trap : public obj_button_laser {
public:
    QX3_KIND(obj_button_laser_trap, obj_button_laser)
};

// A button that switches the turrets of its group.
class obj_button_turel : public obj_button_laser {
public:
    QX3_KIND(obj_button_turel, obj_button_laser)
    obj_button_turel() { pressed_timer = 6; }
};

// A press (true) or release (false) of a button, run as the button.
void sc_collision_laser_button(obj_button_laser& self, bool pressed);

} // namespace qx3
