#pragma once
// Walls that go away: a crumbling brick the hero starts by touching it, and a chain tile
// that its key dissolves. Here they hold what the wall collision reads and writes.

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_brick : public obj_wall_static {
public:
    QX3_KIND(obj_wall_brick, obj_wall_static)
    void on_create() override;

    bool active = false; // crumbling
};

class obj_wall_chain : public obj_wall_static {
public:
    QX3_KIND(obj_wall_chain, obj_wall_static)
    void on_create() override;
};

} // namespace qx3
