#pragma once
// Reverse markers: 48-px squares placed where a mover of their kind with the same
// `reverse_index` stops or turns back. They are never drawn.

#include "engine/instance.h"

namespace qx3 {

class obj_reverse : public Instance {
public:
    QX3_KIND(obj_reverse, Instance)
    void on_create() override;
    void on_draw() override {}
    void place(const ValueReader& values) override { values.read("reverse_index", reverse_index); }
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;

    int reverse_index = none;
};

class obj_reverse_wall : public obj_reverse {
public:
    QX3_KIND(obj_reverse_wall, obj_reverse)
};

class obj_reverse_saw : public obj_reverse {
public:
    QX3_KIND(obj_reverse_saw, obj_reverse)
};

class obj_reverse_laser : public obj_reverse {
public:
    QX3_KIND(obj_reverse_laser, obj_reverse)
};

} // namespace qx3
