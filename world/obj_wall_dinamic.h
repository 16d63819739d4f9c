#pragma once
// A moving wall: bodies ride it, are pushed by it and are carried off it. Here it holds
// what the wall collision reads of it; its travel between markers is its own.

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_dinamic : public obj_wall {
public:
    QX3_KIND(obj_wall_dinamic, obj_wall)
    void on_create() override;

    bool _active = true;
};

} // namespace qx3
