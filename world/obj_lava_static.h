#pragma once
// A strip of lava along a floor or a wall: a trap that splashes where it is touched.

#include "world/obj_trap.h"

#include <array>

namespace qx3 {

class obj_lava_static : public obj_trap {
public:
    QX3_KIND(obj_lava_static, obj_trap)
    void on_create() override;
    void on_timer(int n) override;
    void on_collision(Instance& other, Kind with) override;

    // Where the last toucher stood, the splash's place before it is kept on the strip.
    double contact_x = 0, contact_y = 0;
};

// The splash's place: the contact point moved onto the strip's length.
std::array<double, 2> lava_burst_point(const obj_lava_static& self);

} // namespace qx3
