/*
 * Deals the damage of a burst to the bodies around it. The caller's fields and the kind of burst
 * are first turned into one Blast, and a single loop then treats all kinds alike: it weighs each
 * target by distance, leaves out those a wall shelters, and passes the scaled damage on to
 * sc_target_damage.
 */
#include "combat/blast.h"

#include "combat/damage.h"
#include "core/art_table.h"
#include "engine/maths.h"
#include "world/obj_wall.h"

#include <optional>

namespace qx3 {
namespace {

struct Blast {
    double x = 0, y = 0;
    double damage = 0;
    // Damage is full up to inner and fades to nothing at outer, both widened by the body's radius.
    double inner = 0, outer = 0;
    bool cover = false; // walls shelter the bodies behind them
};

std::optional<Blast> blast_of(Entity& self, int kind)
{
    const Game& g = self.game();
    switch (kind) {
    case weapon_rocket: // it bursts where it was a step before, outside what it struck
        return Blast{self.x - self.hspeed,     self.y - self.vspeed, self.damage,
                     self.damage_max_distance, self.damage_distance, true};
    case weapon_grenade:
        return Blast{self.x, self.y, self.damage, self.damage_max_distance, self.damage_distance,
                     true};
    case weapon_bfg:
        return Blast{self.x, self.y, self.damage, self.damage_max_distance, self.damage_distance,
                     false};
    case weapon_railgun:
        // Equal distances leave no fading zone: a body takes the full damage or none.
        return Blast{self.ray_x,
                     self.ray_y,
                     self.damage_after,
                     self.damage_after_distance,
                     self.damage_after_distance,
                     false};
    case blast_respawn: {
        const RespawnRecord& r = g.ds_respawn;
        return Blast{
            self.x, self.y, r.damage * self.damage_power, r.damage_max_distance, r.damage_distance,
            false};
    }
    case blast_saw: {
        const SawArt saw = sc_art_saw(g);
        return Blast{
            self.x,       self.y, saw.damage * self.damage_power, saw.distance * saw.distance_max,
            saw.distance, false};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void sc_collision_explosion(Entity& self, int kind)
{
    // The burst comes from the entity itself, so it becomes its own owner and the owner test below
    // spares it.
    if (kind == blast_respawn || kind == blast_saw)
        self.owner = self.id();
    const std::optional<Blast> b = blast_of(self, kind);
    if (!b)
        return;
    Game& g = self.game();
    // The lists are read before any blow: a death the blast causes may change the caller.
    const std::vector<Kind> targets = self.target_shoot_type;
    const Kind side = self.kill_id;
    const Id owner = self.owner;
    for (Kind target : targets) {
        for (Instance* i : g.all(target)) {
            // An earlier blow in this same burst may have ended a body still in the list.
            if (!i->alive() || i->id() == owner || !i->is<Entity>())
                continue;
            Entity& body = i->as<Entity>();
            const double d = point_distance(body.x, body.y, b->x, b->y);
            const double share = sc_math_damage_radius(b->inner, b->outer, body.body_radius, d);
            if (share == 0)
                continue;
            // The wall search comes after the distance test, so only bodies within reach pay for
            // it.
            if (b->cover && g.on_segment(body.x, body.y, b->x, b->y, kind_of<obj_wall>()))
                continue;
            sc_target_damage(body, b->damage * share, side);
        }
    }
}

double sc_math_damage_radius(double inner, double outer, double radius, double distance)
{
    if (distance <= inner + radius)
        return 1;
    // Ruling out outer <= inner here also keeps the division below from dividing by zero.
    if (distance > outer + radius || outer <= inner)
        return 0;
    // With inner 120, outer 240 and radius 20, a distance of 200 gives (240 + 20 - 200) / 120 =
    // 0.5; the share is 1 at 140 and 0 at 260, so it joins both cases above without a jump.
    return (outer + radius - distance) / (outer - inner);
}

} // namespace qx3
