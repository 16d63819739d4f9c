#pragma once
// A conveyor belt: a static wall whose top carries what stands on it at `conveer` px per
// step (negative to the left).

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_conveer : public obj_wall_static {
public:
    QX3_KIND(obj_wall_conveer, obj_wall_static)
    void on_create() override;
    void place(const ValueReader& values) override { values.read("conveer", conveer); }

    double conveer = 6;
};

} // namespace qx3
