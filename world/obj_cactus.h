#pragma once
// A cactus: a trap that wobbles in the wind and wears the blood of every death it sees.

#include "world/obj_trap.h"

namespace qx3 {

class obj_cactus : public obj_trap {
public:
    QX3_KIND(obj_cactus, obj_trap)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void bleed(Entity& victim) override;

    double scale = 1;
    double wobble = 1;
};

} // namespace qx3
