#pragma once
// The blaster bolt: a streak that flies straight and hits the first body of its target kinds
// along its last move, or dies on a wall.

#include "combat/bullet.h"

namespace qx3 {

class obj_bullet_blaster : public obj_bullet {
public:
    QX3_KIND(obj_bullet_blaster, obj_bullet)

    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
    void on_destroy() override;
    void on_draw() override;

    double length = 1;    // stretch along its flight
    double thickness = 1; // stretch across it
    double grow = 0;      // grows in over its first steps
};

// The bolt's hit test along its last move: a body of its target kinds takes its damage, a
// wall stops it; either way it is gone.
void sc_collision_bullet_blaster(obj_bullet& self);

} // namespace qx3
