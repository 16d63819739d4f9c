#pragma once
// The turret: a fixed beam gun on the hero's side, off until a turret button of its group
// holds it on. Nothing aims at it and nothing hurts it.

#include "world/entity.h"

namespace qx3 {

class obj_turel : public Entity {
public:
    QX3_KIND(obj_turel, Entity)

    void place(const ValueReader& values) override;
    void on_create() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
    void on_draw() override;
    void describe(ValueMap& fields) const override;
    int switch_index() const override { return index; }

    int index = none;
};

} // namespace qx3
