#pragma once
// A snare: a row of blades hanging on a rope above a floor. It kills whoever touches it
// while it hangs; when its button is pressed it falls to the floor, killing the first hero
// in the band it sweeps, and is gone once it has landed.

#include "world/entity.h"

namespace qx3 {

class obj_kapkan : public Entity {
public:
    QX3_KIND(obj_kapkan, Entity)
    void place(const ValueReader& values) override { values.read("index", index); }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    struct Blade {
        double offset = 0, angle = 0, scale = 1;
    };

    bool active = false;
    bool landed = false;
    Kind target;
    double move_speed = 24;
    double move_end = 0;
    double swept_from = 0;
    int index = none;
    std::vector<Blade> blades;
};

// The snare's kill check, run in its step: its band holds the hero touching it as it hangs.
void sc_collision_kapkan(obj_kapkan& self);

// A snare button: the hero's first touch drops every snare of its `index`.
class obj_button_kapkan : public Entity {
public:
    QX3_KIND(obj_button_kapkan, Entity)
    void place(const ValueReader& values) override { values.read("index", index); }
    void on_create() override;
    void on_step() override { frame = _pressed ? 1 : 0; }
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;

    bool _pressed = false;
    int index = none;
};

} // namespace qx3
