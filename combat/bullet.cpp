#include "combat/bullet.h"

#include "combat/bullet_bfg.h"
#include "combat/bullet_blaster.h"
#include "combat/bullet_grenade.h"
#include "combat/bullet_laser.h"
#include "combat/bullet_railgun.h"
#include "combat/bullet_rocket.h"
#include "engine/maths.h"
#include "presentation/sound.h"
#include "world/obj_wall.h"
#include "world/ray.h"

#include <algorithm>

namespace qx3 {
namespace {

const Entity* owner_of(const obj_bullet& self)
{
    const Instance* o = self.world().find(self.owner);
    return o && o->is<Entity>() ? &o->as<Entity>() : nullptr;
}

// A ray runs from the shot to the first wall along its direction, in the shot's colour.
void aim_ray(obj_bullet& self)
{
    const auto end = sc_math_ray(self, kind_of<obj_wall>(), self.direction());
    self.ray_x = end[0];
    self.ray_y = end[1];
    for (RayStrand& s : self.ray.strands)
        s.color = self.blend;
    sc_polygon_line(self, cmd_set);
}

void param_of_type(obj_bullet& self, const BulletEntry& b)
{
    Random& r = self.game().random;
    switch (self.weapon_type) {
    case weapon_blaster:
        sc_bullet_add_speed(self);
        self.tint = self.blend;
        return;
    case weapon_railgun:
        self.damage *= r.range(0.65, 1);
        self.damage_after = 0.5 * self.damage;
        self.damage_after_distance = self.damage_distance;
        aim_ray(self);
        return;
    case weapon_bfg:
        self.damage_max_distance = 0.65 * self.damage_distance;
        sc_bullet_add_speed(self);
        self.tint = self.blend;
        return;
    case weapon_laser: {
        const Entity* owner = owner_of(self);
        self.damage_def = b.damage * (owner ? owner->_boost_weapon_damage : 1);
        aim_ray(self);
        if (!b.sound.empty())
            self.sound = r.pick(std::span<const std::string>(b.sound));
        return;
    }
    case weapon_rocket:
        sc_bullet_param_rocket(self);
        return;
    case weapon_grenade:
        sc_bullet_param_grenade(self);
        return;
    default:
        return;
    }
}

} // namespace

void obj_bullet::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["target"] = static_cast<double>(target);
    fields["bullet"] = bullet;
    fields["active"] = active ? 1.0 : 0.0;
}

void sc_bullet_param(obj_bullet& self)
{
    self.target_shoot_type.clear();
    if (const Entity* owner = owner_of(self))
        self.kill_id = owner->kill_id;
    const BulletEntry* found = self.game().ds_bullet.find(self.bullet);
    const BulletEntry b = found ? *found : BulletEntry{};
    self.damage = b.damage * self.damage_power;
    if (b.damage_distance > 0)
        self.damage_distance = b.damage_distance;
    if (self.weapon_type != weapon_laser)
        sc_bullet_sound(self, true);
    self.frame_speed = 0;
    self.timer[0] = 1;
    Random& r = self.game().random;
    self.set_direction(self.direction() + r.range(-self.direction_add, self.direction_add));
    param_of_type(self, b);
}

void sc_bullet_add_speed(obj_bullet& self)
{
    const Instance* t = self.world().find(self.target);
    if (!t)
        return;
    const double receded = point_distance(self.x, self.y, t->x, t->y) -
                           point_distance(self.x, self.y, t->xprevious, t->yprevious);
    if (receded > 0)
        self.set_speed(std::min(self.speed() + receded, self.speed_max));
}

void sc_collision_bullet(obj_bullet& self)
{
    switch (self.weapon_type) {
    case weapon_blaster:
        sc_collision_bullet_blaster(self);
        return;
    case weapon_bfg:
        sc_collision_bullet_bfg(self);
        return;
    case weapon_railgun:
        sc_collision_bullet_railgun(self);
        return;
    case weapon_laser:
        sc_collision_bullet_laser(self);
        return;
    case weapon_rocket:
        sc_collision_bullet_rocket(self);
        return;
    case weapon_grenade:
        sc_collision_bullet_grenade(self);
        return;
    default:
        return;
    }
}

Entity* sc_bullet_victim(obj_bullet& self, double x1, double y1, double x2, double y2)
{
    World& w = self.world();
    for (Kind k : self.target_shoot_type) {
        if (!k)
            continue;
        Instance* i = w.on_segment(x1, y1, x2, y2, k, self.owner);
        if (i && i->is<Entity>())
            return &i->as<Entity>();
    }
    return nullptr;
}

void sc_bullet_sound(obj_bullet& self, bool positional)
{
    const BulletEntry* b = self.game().ds_bullet.find(self.bullet);
    if (!b || b->sound.empty())
        return;
    const std::string& s = self.game().random.pick(std::span<const std::string>(b->sound));
    sc_sound(self.game(), {s}, positional ? &self : nullptr);
}

} // namespace qx3
