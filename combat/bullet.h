#pragma once
// Projectiles: what every shot carries from its shooter, its common set-up and the hit test
// of its weapon type. Each kind of shot is a class of its own beside this one.

#include "combat/ray_line.h"
#include "world/entity.h"

namespace qx3 {

// A shot, made by its shooter's shot production. It fights for its owner's side (`kill_id`)
// and hurts only bodies of its own copy of the owner's target kinds, never the owner.
class obj_bullet : public Entity {
public:
    QX3_KIND(obj_bullet, Entity)

    void describe(ValueMap& fields) const override;
    // Shots stand still while the world is paused; a beam follows its owner in its end step.
    bool stops_while_paused() const override { return true; }

    Id target = none;         // the shooter's target when it fired (a beam's: this step's)
    std::string bullet;       // its `ds_bullet` key
    double direction_add = 0; // spread: the launch direction turns by up to this either way
    SoundName sound;          // a beam's, played while it burns
    bool active = false;      // a beam burns
    RayLine ray;              // railgun shots and beams
};

// Run as the new shot once the shot production has handed it the shooter's data: its side,
// damage and blast, its firing sound, the spread and what its weapon type sets up.
void sc_bullet_param(obj_bullet& self);
// A shot fired at a target that moves away starts faster by what it gained in its last step,
// up to its `speed_max`.
void sc_bullet_add_speed(obj_bullet& self);
// The hit test of the shot's weapon type.
void sc_collision_bullet(obj_bullet& self);

// The first body of the shot's target kinds, kind by kind in the list's order, that lies on
// the segment, the owner never; null when none does.
Entity* sc_bullet_victim(obj_bullet& self, double x1, double y1, double x2, double y2);
// One of the bullet's sounds, picked at random; from the shot's place when `positional`.
void sc_bullet_sound(obj_bullet& self, bool positional);

} // namespace qx3
