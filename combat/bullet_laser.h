#pragma once
// Laser beams: one per shooter that holds a laser, made when it equips one. It follows its
// owner's muzzle and aim in every end step, paused or not, burns while switched on, hurting
// one body a step along the ray, and goes with its owner or the owner's change of weapon.

#include "combat/bullet.h"

namespace qx3 {

class obj_bullet_laser : public obj_bullet {
public:
    QX3_KIND(obj_bullet_laser, obj_bullet)

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;

protected:
    // Runs the burning step: the ray's end, then, while `harmful`, the hit and the sound.
    void burn(bool harmful);

    bool sound_positional = true;

private:
    bool sounding_ = false;
};

// A boss mount's beam: one wide strand that must burn 90 steps before it hurts, and starts
// its charge again whenever its mount is switched off.
class obj_bullet_laser_1_boss : public obj_bullet_laser {
public:
    QX3_KIND(obj_bullet_laser_1_boss, obj_bullet_laser)

    void on_create() override;
    void on_step() override;
    void on_draw_end() override;

    int active_timer_def = 90;
    int active_timer = 90;
};

// A launcher's or the turret's beam: it stays on, but faint and harmless, while a wall stands
// between it and its target.
class obj_bullet_laser_1_launcher : public obj_bullet_laser {
public:
    QX3_KIND(obj_bullet_laser_1_launcher, obj_bullet_laser)

    void on_step() override;
    void on_draw_end() override;

    bool hurting = false;
};

// The beam's hit test along its ray: its target first, else the first body of its target
// kinds on it; the ray ends on the one body it hurts.
void sc_collision_bullet_laser(obj_bullet& self);

} // namespace qx3
