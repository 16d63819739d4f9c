#pragma once
// Lobbed grenades: loose bodies thrown on an arc that passes near the target; they bounce,
// roll, stick to a body they fight and burst when their fuse runs out. However a grenade
// ends, it bursts.

#include "combat/bullet.h"

namespace qx3 {

// The sticky bomb.
class obj_bullet_grenade : public obj_bullet {
public:
    QX3_KIND(obj_bullet_grenade, obj_bullet)

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;
    // It turns and wobbles while the world is paused; its flight and fuse stop by themselves.
    bool stops_while_paused() const override { return false; }

    bool collision_target = true; // it sticks to a body of its target kinds
    int explosion_timer = 180, explosion_timer_body = 60;
    int _explosion_timer = 180;        // the running fuse
    double target_x = 0, target_y = 0; // where it sits on the body it sticks to
    double scale = 1;
    double anim_angle = 0;
    double spin_def = 0, spin = 0; // degrees per step, as thrown and as it rolls now
    bool particle_fragment = false;

protected:
    // The faster guns' grenades: a fresh fuse that runs out a step after they stick.
    void short_fuse();

private:
    void fly();
    void turn();
};

// The bomb-gun's grenade: any wall it touches sets it off.
class obj_bullet_grenade_2 : public obj_bullet_grenade {
public:
    QX3_KIND(obj_bullet_grenade_2, obj_bullet_grenade)
    void on_create() override;
    void on_timer(int n) override;
};

// The twin bomb-gun's grenade: it bounces off walls.
class obj_bullet_grenade_3 : public obj_bullet_grenade {
public:
    QX3_KIND(obj_bullet_grenade_3, obj_bullet_grenade)
    void on_create() override;
    void on_timer(int n) override;
};

// The boss's toy: a timed bomb, or one that sticks and goes off on walls, thrown again
// steeply a step after it leaves his hand.
class obj_bullet_grenade_1_boss : public obj_bullet_grenade {
public:
    QX3_KIND(obj_bullet_grenade_1_boss, obj_bullet_grenade)
    void on_create() override;
    void on_timer(int n) override;
};

// A grenade's own set-up after the common one: its inner blast, its lob and its side's frame.
void sc_bullet_param_grenade(obj_bullet& self);
// The lob: a launch speed by the target's distance, and of ten angles from the barrel's the
// one whose path passes nearest to the target.
void sc_bullet_parabolica(obj_bullet& self);
// Sticks a flying grenade to the body of its target kinds it lies on; a body of a later kind
// in its list takes it over.
void sc_collision_bullet_grenade(obj_bullet& self);

} // namespace qx3
