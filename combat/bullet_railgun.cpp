/*
 * Resolves a railgun shot once and then only shows it. The first on_step strikes and sets off the
 * after-blast, which may move the ray's end, and arms timer 0 to mark that end; on_draw_end keeps
 * drawing the ray.
 */
#include "combat/bullet_railgun.h"

#include "combat/blast.h"
#include "combat/damage.h"
#include "presentation/effects.h"
#include "presentation/particles.h"

namespace qx3 {

void obj_bullet_railgun::on_create()
{
    direction_add = 12;
    ray.size = 8;
    ray.strands = {ray_strand(8, 12, 1), ray_strand(4, 24, 1)};
    ray.alpha = 1;
    ray.alpha_add = 0.01;
    ray.alpha_lenth = 0.2;
}

void obj_bullet_railgun::on_timer(int n)
{
    if (n != 0)
        return;
    Game& g = game();
    sc_particle_wave(g, ray_x, ray_y, damage_after_distance, blend);
    particle_burst(g, g.prt.prt_railgun, ray_x, ray_y, 8, 0, blend);
}

void obj_bullet_railgun::on_step()
{
    if (struck)
        return;
    // Set before the hit test so that later steps, while the ray is still shown, do no more
    // damage.
    struck = true;
    sc_collision_bullet(*this);
    timer[0] = 1;
}

void obj_bullet_railgun::on_draw_end()
{
    sc_polygon_line(*this, cmd_draw);
}

void sc_collision_bullet_railgun(obj_bullet& self)
{
    World& w = self.world();
    Instance* t = w.find(self.target);
    // Other bodies along the ray take no direct hit.
    if (t && t->is<Entity>() && w.segment_hits(*t, self.x, self.y, self.ray_x, self.ray_y)) {
        Entity& victim = t->as<Entity>();
        sc_target_damage(victim, self.damage, self.kill_id);
        // A target the shot killed is gone for the ray: the after-blast stays at the wall.
        if (w.exists(self.target) && victim._health > 0) {
            self.ray_x = victim.x;
            self.ray_y = victim.y;
        }
    }
    // Runs on a miss as well, and after the end point has been settled, so the blast is centred on
    // the final one.
    sc_collision_explosion(self, weapon_railgun);
}

} // namespace qx3
