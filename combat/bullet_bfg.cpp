#include "combat/bullet_bfg.h"

#include "combat/blast.h"
#include "engine/maths.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "presentation/sound.h"

namespace qx3 {
namespace {

constexpr double slow_down = 0.95;
constexpr double grow_rate = 0.02;
constexpr Color enemy_ball = 8060927; // pale yellow

} // namespace

void obj_bullet_bfg::on_create()
{
    sprite = game().sprites.find("s_obj_bullet_bfg");
    set_motion(0, 20);
    speed_max = 20;
    direction_add = 5;
    Random& r = game().random;
    spin = r.choose({-8.0, 8.0});
    angle = r.range(0, 360);
    sc_particle_way_set(*this, game().prt.prt_bfg_way, game().prt.prt_sys_bullet, 1.5, 16);
}

void obj_bullet_bfg::on_step()
{
    sc_collision_bullet(*this);
    if (!alive())
        return;
    count_down(delay);
    if (delay == 0) {
        set_speed(speed() * slow_down);
        scale += grow_rate;
    }
    angle += spin;
    sc_particle_way(*this);
}

void obj_bullet_bfg::on_destroy()
{
    Game& g = game();
    sc_sound(g, {"snd_explosion_2"});
    sc_particle_wave(g, x, y, damage_distance, blend);
}

void obj_bullet_bfg::on_draw()
{
    world().draw.sprite(sprite, frame, x, y, scale, scale, angle, tinted ? blend : c_white, 1);
}

void obj_bullet_bfg_1_enemy::on_create()
{
    obj_bullet_bfg::on_create();
    sprite = game().sprites.find("s_obj_bullet_bfg_1_enemy");
    const int frames = sprite_info().frames;
    frame = frames > 1 ? game().random.irange(0, frames - 1) : 0;
}

void obj_bullet_bfg_1_enemy::on_timer(int n)
{
    if (n != 0)
        return;
    blend = enemy_ball;
    tinted = false;
}

void sc_collision_bullet_bfg(obj_bullet& self)
{
    if (!self.is<obj_bullet_bfg>())
        return;
    const auto& ball = self.as<obj_bullet_bfg>();
    const Instance* t = self.world().find(self.target);
    bool burst = self.speed() <= ball.speed_min;
    if (t && t->is<Entity>()) {
        const double reach = ball.damage_active_distance + t->as<Entity>().body_radius;
        burst = burst || point_distance(self.x, self.y, t->x, t->y) <= reach;
    }
    if (!burst)
        return;
    sc_collision_explosion(self, weapon_bfg);
    self.world().destroy(self);
}

} // namespace qx3
