#pragma once
// A laser: a beam from its emitter to the first wall that kills the first target on it, the
// hero before any creature. It may travel between its markers, turn, pulse on and off, and
// be switched by its buttons.

#include "world/entity.h"
#include "world/mover.h"

namespace qx3 {

class obj_laser : public Entity, public Mover {
public:
    QX3_KIND(obj_laser, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    // Switches the beam on or off, its pulse following.
    void set_on(bool on);

    int status_def = status_active;
    int pulse_timer = 0, delay_timer = 0;
    double direction_add = 0;
    double beam = 270;
    int index = none;
    double ray_width = 12;
    Color ray_blend = 2105599;

private:
    bool placed_direction_ = false;
};

// The beam's kill, run as the laser.
void sc_collision_laser(obj_laser& self);

} // namespace qx3
