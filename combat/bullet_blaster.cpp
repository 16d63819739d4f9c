/*
 * Moves a blaster bolt, tests each move for a hit and leaves an afterimage where it ends. on_step
 * grows the streak, then runs the hit test over the segment from the previous position to the
 * current one; a hit, a wall or the room's edge leads to destroy, and on_destroy makes the sparks.
 */
#include "combat/bullet_blaster.h"

#include "combat/damage.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "world/obj_wall.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double grow_rate = 0.15;
constexpr double spark_range = 32;

// Shared by on_draw and on_destroy, so the afterimage has the size, angle and tint of the last
// streak drawn.
SpriteDraw look(const obj_bullet_blaster& self)
{
    SpriteDraw d;
    d.sprite = self.sprite;
    d.x = self.x;
    d.y = self.y;
    d.xscale = self.length * self.grow;
    d.yscale = self.thickness;
    d.angle = self.direction();
    d.tint = self.blend;
    return d;
}

} // namespace

void obj_bullet_blaster::on_create()
{
    sprite = game().sprites.find("s_particle_blaster");
    set_motion(0, 32);
    speed_max = 48;
    direction_add = 5;
    Random& r = game().random;
    length = r.range(1, 3);
    thickness = r.range(0.5, 2);
}

void obj_bullet_blaster::on_step()
{
    // From 0 this takes seven steps: six reach 0.9, and the seventh would be 1.05 but is capped at
    // 1.
    grow = std::min(1.0, grow + grow_rate);
    sc_collision_bullet(*this);
}

void obj_bullet_blaster::on_outside_room()
{
    world().destroy(*this);
}

void obj_bullet_blaster::on_destroy()
{
    Game& g = game();
    particle_burst(g, g.prt.prt_blaster, x, y, g.random.irange(0, 4), spark_range, blend);
    particle_blaster_create(g, look(*this), depth);
}

void obj_bullet_blaster::on_draw()
{
    const SpriteDraw d = look(*this);
    world().draw.sprite(d.sprite, 0, d.x, d.y, d.xscale, d.yscale, d.angle, d.tint, 1);
}

void sc_collision_bullet_blaster(obj_bullet& self)
{
    World& w = self.world();
    const double x1 = self.xprevious, y1 = self.yprevious;
    // Bodies are tested before walls, so a body and a wall on the same move count as a hit on the
    // body.
    if (Entity* victim = sc_bullet_victim(self, x1, y1, self.x, self.y)) {
        sc_target_damage(*victim, self.damage, self.kill_id);
        w.destroy(self);
        return;
    }
    if (w.on_segment(x1, y1, self.x, self.y, kind_of<obj_wall>()))
        w.destroy(self);
}

} // namespace qx3
