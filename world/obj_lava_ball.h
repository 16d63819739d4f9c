#pragma once
// A lava ball: thrown by a thrower, it rolls, bounces and fades once it has lain still a
// while. It is lava, so it is a trap: it kills the hero and walkers that it touches, never
// flyers, and a shot that wears its health down puts it out.

#include "world/obj_trap.h"

namespace qx3 {

class obj_lava_ball : public obj_trap {
public:
    QX3_KIND(obj_lava_ball, obj_trap)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { world().destroy(*this); }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    double alpha_add = 0.01;
    int alpha_delay = 180;
    // The drawn angle, in degrees, turned as it rolls along a floor.
    double roll = 0;

private:
    void fade();
};

// A zone that puts out every lava ball entering it.
class obj_destroy_ball : public Entity {
public:
    QX3_KIND(obj_destroy_ball, Entity)
    void on_create() override { visible = false; }
};

} // namespace qx3
