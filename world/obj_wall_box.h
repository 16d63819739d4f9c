#pragma once
// A pushable box: a wall for every other body and a loose body itself, placed by its centre.
// It finds moving walls and other boxes through its own wake zone, which always covers it.

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_box : public obj_wall {
public:
    QX3_KIND(obj_wall_box, obj_wall)
    void on_create() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    void on_end_step() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_outside_room() override;
    void on_draw() override;
};

} // namespace qx3
