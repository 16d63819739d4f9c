#pragma once
// Homing rockets: they steer toward the nearest body they fight, speeding up to their top
// speed, fly through every body but that one, and burst near it or on a wall. At the room's
// edge or the win they go in a burst of fire that hurts nobody.

#include "combat/bullet.h"

namespace qx3 {

// Each kind draws the picture named after it.
class obj_bullet_rocket : public obj_bullet {
public:
    QX3_KIND(obj_bullet_rocket, obj_bullet)

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_outside_room() override;
    void on_destroy() override;
    void on_draw() override;
    void describe(ValueMap& fields) const override;
    // The win removes it even while the world is paused; its flight stops by itself.
    bool stops_while_paused() const override { return false; }

    double damage_active_distance = 8; // the fuse: this near its target's body it bursts
    double scale = 1;
    bool particle_fragment = false; // its burst throws fragments: it struck a wall

protected:
    // The turn rates of the faster rockets: steady in two of three, eager in the third.
    void turn_rates_fast();
};

// The twin and triple guns' rocket: faster, and never slowing in a turn.
class obj_bullet_rocket_2 : public obj_bullet_rocket {
public:
    QX3_KIND(obj_bullet_rocket_2, obj_bullet_rocket)
    void on_timer(int n) override;
};

// The big rocket, also the boss's.
class obj_bullet_rocket_3 : public obj_bullet_rocket {
public:
    QX3_KIND(obj_bullet_rocket_3, obj_bullet_rocket)
    void on_timer(int n) override;
};

// A launcher's rocket: slow to start, slow to turn, in the launchers' smoke colour.
class obj_bullet_rocket_1_launcher : public obj_bullet_rocket {
public:
    QX3_KIND(obj_bullet_rocket_1_launcher, obj_bullet_rocket)
    void on_timer(int n) override;
};

// The enemies' spore: it tumbles as it flies and pops in its own pale colour.
class obj_bullet_rocket_1_enemy : public obj_bullet_rocket {
public:
    QX3_KIND(obj_bullet_rocket_1_enemy, obj_bullet_rocket)
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_draw() override;

    double spin = 3; // degrees per draw
};

// A rocket's own set-up after the common one: its inner blast and its picture's heading.
void sc_bullet_param_rocket(obj_bullet& self);
// Bursts the rocket within its fuse of its homing target, or on a wall it crossed this step.
void sc_collision_bullet_rocket(obj_bullet& self);

} // namespace qx3
