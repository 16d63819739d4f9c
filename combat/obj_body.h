#pragma once
// A corpse thrown up from a dead fighter in its look: it leaps, spins, falls through the
// level and fades out.

#include "world/entity.h"

namespace qx3 {

class obj_body : public Entity {
public:
    QX3_KIND(obj_body, Entity)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { world().destroy(*this); }
    void on_draw() override;

    double angle_add = 0;
};

} // namespace qx3
