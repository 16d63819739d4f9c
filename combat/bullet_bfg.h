#pragma once
// The bfg energy ball: it flies, slows down and grows, spinning in a trail, and bursts near
// its target or once it has all but stopped, walls giving no cover from the blast.

#include "combat/bullet.h"

namespace qx3 {

class obj_bullet_bfg : public obj_bullet {
public:
    QX3_KIND(obj_bullet_bfg, obj_bullet)

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override;

    double damage_active_distance = 40; // the fuse: this near the target's body it bursts
    double speed_min = 2;               // this slow it bursts
    int delay = 8;                      // steps before it starts to slow down
    double spin = 8;                    // degrees per step
    double scale = 0.5;
    bool tinted = true; // drawn in its colour
};

// The enemies' ball: a random frame of its own sprite, drawn as it is, its trail and wave
// turning pale yellow a step after launch.
class obj_bullet_bfg_1_enemy : public obj_bullet_bfg {
public:
    QX3_KIND(obj_bullet_bfg_1_enemy, obj_bullet_bfg)

    void on_create() override;
    void on_timer(int n) override;
};

// Bursts the ball when it has slowed to `speed_min` or come within its fuse of its target.
void sc_collision_bullet_bfg(obj_bullet& self);

} // namespace qx3
