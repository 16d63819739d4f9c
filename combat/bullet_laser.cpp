/*
 * Keeps a beam fixed to its shooter and burns whatever it reaches. on_end_step copies the owner's
 * muzzle, aim, colour, target and power, and settles whether the beam may stay on; on_step then
 * traces the ray to the wall and, when harmful, lets the hit test shorten it, and drawing uses
 * that end point. For a laser that is not on a mount, this code only clears active and does not
 * set it. The boss and launcher beams differ in when they pass burn() a true flag.
 */
#include "combat/bullet_laser.h"

#include "combat/boss.h"
#include "combat/damage.h"
#include "combat/shoot.h"
#include "core/kind_names.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/obj_wall.h"
#include "world/ray.h"

namespace qx3 {
namespace {

constexpr double faint = 0.33;
constexpr int boss_spark_chance = 20; // in 101
constexpr double boss_spark_range = 24;

void switch_off_and_go(obj_bullet& self)
{
    self.active = false;
    self.world().destroy(self);
}

// A beam made when its owner equips the laser, before the owner has its colours, takes them
// up as it follows.
void follow_colour(obj_bullet& self, Color colour)
{
    self.blend = colour;
    for (RayStrand& s : self.ray.strands)
        s.color = colour;
}

} // namespace

void obj_bullet_laser::on_create()
{
    direction_add = 0;
    active = false;
    ray.size = 8;
    ray.strands = {ray_strand(8, 24, 12), ray_strand(4, 24, 6)};
    ray.alpha = 1;
    ray.alpha_add = 0;
    ray.alpha_lenth = 0.2;
}

void obj_bullet_laser::on_step()
{
    burn(true);
}

// A harmless beam still has its end traced so that it can be drawn. The sound flag is cleared only
// when the beam is off, so one that turns harmless for a while and then hurts again does not
// restart its sound.
void obj_bullet_laser::burn(bool harmful)
{
    if (!active) {
        sounding_ = false;
        return;
    }
    // Traced afresh each step, because the hit test pulls the end back to its victim; once the
    // victim leaves, the ray reaches the wall again.
    const auto end = sc_math_ray(*this, kind_of<obj_wall>(), direction());
    ray_x = end[0];
    ray_y = end[1];
    if (!harmful)
        return;
    sc_collision_bullet(*this);
    // The burning sound starts with the harm and is not started again over itself.
    if (!sounding_)
        sc_sound(game(), {sound}, sound_positional ? this : nullptr);
    sounding_ = true;
}

void obj_bullet_laser::on_end_step()
{
    Instance* o = world().find(owner);
    if (!o || !o->is<Entity>()) {
        switch_off_and_go(*this);
        return;
    }
    const Entity& e = o->as<Entity>();
    const auto muzzle = sc_shoot_muzzle(e);
    x = muzzle[0];
    y = muzzle[1];
    set_direction(e.weapon_angle);
    follow_colour(*this, e.weapon_color);
    target = e._target_shoot;
    // Worked out from damage_def each time, so the owner's power never compounds: 2 at power 1.5
    // is 3 in every step.
    damage = damage_def * e.damage_power;
    // A mount is ruled by its own switch and by having a target, and returns before the
    // weapon_type test that would remove the beam.
    if (o->is(named_creature_weapon())) {
        active = weapon_mount_active(*o) && target != none;
        return;
    }
    if (e.weapon_type != weapon_laser) {
        switch_off_and_go(*this);
        return;
    }
    if (target == none)
        active = false;
}

void obj_bullet_laser::on_draw_end()
{
    if (!active)
        return;
    sc_polygon_line(*this, cmd_update);
    sc_polygon_line(*this, cmd_draw);
}

void obj_bullet_laser_1_boss::on_create()
{
    obj_bullet_laser::on_create();
    ray.strands = {ray_strand(16, 12, 12)};
    sound_positional = false;
    active_timer = active_timer_def;
}

void obj_bullet_laser_1_boss::on_step()
{
    if (!active) {
        const Instance* mount = world().find(owner);
        // Losing the target also makes the beam inactive, but while the mount stays on the charge
        // already built up is kept.
        if (mount && !weapon_mount_active(*mount))
            active_timer = active_timer_def;
        burn(false);
        return;
    }
    // Counted down before the test: from 90, the 89th active step leaves 1 and the 90th reaches 0
    // and is the first to hurt.
    if (active_timer > 0)
        --active_timer;
    burn(active_timer == 0);
}

void obj_bullet_laser_1_boss::on_draw_end()
{
    const bool charged = active_timer == 0;
    ray.alpha = charged ? 1 : faint;
    obj_bullet_laser::on_draw_end();
    Game& g = game();
    if (!active || !charged || g.pause || g.random.irange(0, 100) >= boss_spark_chance)
        return;
    const Color c = ray.strands.empty() ? blend : ray.strands.front().color;
    particle_burst(g, g.prt.prt_ray_boss, ray_x, ray_y, g.random.irange(0, 4), boss_spark_range, c);
}

void obj_bullet_laser_1_launcher::on_step()
{
    const Instance* t = world().find(target);
    // A missing target counts as harmless too. on_draw_end reads the stored result, so the faint
    // look matches what the step did.
    hurting = active && t && !world().on_segment(x, y, t->x, t->y, kind_of<obj_wall>());
    burn(hurting);
}

void obj_bullet_laser_1_launcher::on_draw_end()
{
    ray.alpha = hurting ? 1 : faint;
    obj_bullet_laser::on_draw_end();
}

void sc_collision_bullet_laser(obj_bullet& self)
{
    World& w = self.world();
    Instance* t = w.find(self.target);
    Entity* victim = nullptr;
    // The target is preferred even if another body stands nearer along the ray; the general search
    // runs only when the target is gone or off the ray.
    if (t && t->is<Entity>() && w.segment_hits(*t, self.x, self.y, self.ray_x, self.ray_y))
        victim = &t->as<Entity>();
    else
        victim = sc_bullet_victim(self, self.x, self.y, self.ray_x, self.ray_y);
    if (!victim)
        return;
    self.ray_x = victim->x;
    self.ray_y = victim->y;
    sc_target_damage(*victim, self.damage, self.kill_id);
}

} // namespace qx3
