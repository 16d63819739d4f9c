#pragma once
// A conveyor belt: a static wall whose top carries what stands on it at `conveer` px per
// step (negative to the left). Its belt runs with the carry, and its lasting wake zone
// keeps what lies on it awake.

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_conveer : public obj_wall_static {
public:
    QX3_KIND(obj_wall_conveer, obj_wall_static)
    void on_create() override;
    void on_step() override;
    void place(const ValueReader& values) override { values.read("conveer", conveer); }

    double conveer = 6;
};

} // namespace qx3
