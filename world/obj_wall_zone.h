#pragma once
// Wake zones: a box around a wall that keeps the sleeping loose bodies and walkers in it
// awake while it is active, and lets them find moving walls and boxes. A moving wall's zone
// reaches ahead along its way and wakes only while it moves; a box's zone always covers
// it; a brick or chain tile that goes away leaves one for a step, so what rested on it falls.

#include "world/obj_wall.h"

namespace qx3 {

class obj_wall_zone : public Instance {
public:
    QX3_KIND(obj_wall_zone, Instance)
    void on_create() override;
    void on_timer(int n) override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}

    bool _active = false;
    double dx = 0, dy = 0; // from its wall's position
};

// `kind_static`, `kind_dinamic` or `kind_box` make the wall's zone (the static shape lasts
// one step unless `lasting`); `cmd_step` moves the wall's zone to it.
void sc_wall_zone(obj_wall& wall, int command, bool lasting = false);

} // namespace qx3
