#pragma once
// A chunk of meat thrown from a dead fighter: it tumbles, lies a few seconds and fades.

#include "world/entity.h"

namespace qx3 {

class obj_meat : public Entity {
public:
    QX3_KIND(obj_meat, Entity)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override {}
    void on_draw() override;
    void describe(ValueMap& fields) const override;

    Color mark = c_white; // the victim's blood
    int delay = 0;        // unpaused steps before it fades
    double anim_angle = 0, spin = 0, spin_def = 0;

protected:
    // Drawn at its body's size, fading with its health.
    double draw_scale() const;
    double draw_alpha() const;

private:
    void turn();
};

} // namespace qx3
