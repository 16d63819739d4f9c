#pragma once
// The hanging finish: a finish on a chain from the ceiling, tilted a little.

#include "level/obj_finish.h"

namespace qx3 {

class obj_finish_air : public obj_finish {
public:
    QX3_KIND(obj_finish_air, obj_finish)

    void on_create() override;
    void on_draw() override;

    // The chain's length: straight up to the nearest static wall.
    double chain = 0;

protected:
    double arrow_height() const override;
    double partner_y() const override;
};

} // namespace qx3
