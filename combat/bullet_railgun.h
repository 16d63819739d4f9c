#pragma once
// The railgun shot: a ray that stands from the muzzle to the first wall and fades. A step
// after launch it strikes its target if the ray touches it, then an after-blast bursts at the
// ray's end; a wave marks the wall point first and the final end a step later.

#include "combat/bullet.h"

namespace qx3 {

class obj_bullet_railgun : public obj_bullet {
public:
    QX3_KIND(obj_bullet_railgun, obj_bullet)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override;

    bool struck = false; // its one hit test is done
};

// The direct hit on the shot's target when the ray touches it, then the after-blast.
void sc_collision_bullet_railgun(obj_bullet& self);

} // namespace qx3
