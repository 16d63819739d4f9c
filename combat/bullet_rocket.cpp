/*
 * Flies homing rockets and decides how they end. Timer 0 copies the shot's target into the homing
 * fields and lets each variant replace the speeds and turn rates; on_step then steers, tests for a
 * burst, and handles portals and the trail. Damage and show are kept apart: burst() deals the
 * blast and calls destroy, while on_destroy gives only shake, sound and fire, so a plain destroy
 * hurts nobody.
 */
#include "combat/bullet_rocket.h"

#include "combat/blast.h"
#include "combat/homing.h"
#include "engine/maths.h"
#include "presentation/camera.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/gadgets.h"
#include "world/obj_wall.h"

namespace qx3 {
namespace {

constexpr Color burst_fire = 10223615; // pale yellow
constexpr Color spore = 8060927;       // pale yellow
constexpr int smoke_puffs = 6;
constexpr double smoke_range = 64;

// Filled by position: {13, 6.5, 0.3, 0.3} is a top speed of 13, a start at 6.5, then the gain and
// the braking.
struct Motion {
    double top, start, accel, brake;
};

void set_motion_of(obj_bullet_rocket& self, Motion m)
{
    self.speed_max = m.top;
    self.set_speed(m.start);
    self.speed_accel = m.accel;
    self.speed_brake = m.brake;
}

void set_turn_rates(Entity& self, double slowest, double fastest)
{
    self.direction_add_min = slowest;
    self.direction_add_max = fastest;
}

// The blast, shake, sound and fire of a bursting or removed rocket.
void burst_effects(obj_bullet_rocket& self, const std::string& sound, Color color, bool fragments)
{
    Game& g = self.game();
    sc_camera_shake(g, self.x, self.y);
    sc_sound(g, {sound}, &self);
    sc_particle_explosion(self, self.x, self.y, self.damage_distance, color, fragments);
}

void burst(obj_bullet& self)
{
    // The blast has to be dealt here, since on_destroy also serves the room's edge and the win.
    sc_collision_explosion(self, weapon_rocket);
    self.world().destroy(self);
}

} // namespace

void obj_bullet_rocket::on_create()
{
    Game& g = game();
    // Built from the object's actual kind, so a variant needs a sprite with its own name.
    sprite = g.sprites.find("s_" + kind().name());
    set_motion_of(*this, {13, 6.5, 0.3, 0.3});
    set_turn_rates(*this, 1, 3);
    direction_min = 15;
    direction_max = 90;
    direction_brake = 90;
    _status = status_active;
    direction_add = 5;
    scale = g.random.range(1, 1.2);
    target_move_timer = 30;
    _target_move_timer = target_move_timer;
    particle_burst(g, g.prt.prt_smoke, x, y, smoke_puffs, smoke_range, c_white);
    sc_particle_way_set(*this, g.prt.prt_rocket_way, g.prt.prt_sys_bullet, 1, 4);
}

void obj_bullet_rocket::on_timer(int n)
{
    if (n != 0)
        return;
    // The homing fields are separate from the shooting ones: sc_collision_bullet_rocket tests
    // _target_move, not target.
    target_move_type = target_shoot_type;
    _target_move = target;
}

void obj_bullet_rocket::on_step()
{
    if (game().win) {
        world().destroy(*this);
        return;
    }
    if (game().pause)
        return;
    sc_logic_rocket(*this);
    sc_collision_bullet(*this);
    // A rocket that has just burst must not pass through a portal or leave more trail.
    if (!alive())
        return;
    sc_portal_math(*this);
    sc_particle_way(*this);
}

void obj_bullet_rocket::on_outside_room()
{
    world().destroy(*this);
}

void obj_bullet_rocket::on_destroy()
{
    burst_effects(*this, "snd_explosion_1", burst_fire, particle_fragment);
}

void obj_bullet_rocket::on_draw()
{
    world().draw.sprite(sprite, 0, x, y, scale, scale, direction(), c_white, 1);
}

void obj_bullet_rocket::describe(ValueMap& fields) const
{
    obj_bullet::describe(fields);
    fields["status"] = static_cast<double>(_status);
    fields["target_move"] = static_cast<double>(_target_move);
    fields["particle_fragment"] = particle_fragment ? 1.0 : 0.0;
}

void obj_bullet_rocket::turn_rates_fast()
{
    // One draw in three gives rates of 2 to 6; otherwise both limits are 1, so the turn rate
    // cannot vary.
    if (game().random.irange(1, 3) == 3)
        set_turn_rates(*this, 2, 6);
    else
        set_turn_rates(*this, 1, 1);
}

void obj_bullet_rocket_2::on_timer(int n)
{
    obj_bullet_rocket::on_timer(n);
    if (n != 0)
        return;
    // Follows the base call and replaces the motion set in on_create; a brake of 0 is what keeps
    // it from slowing.
    set_motion_of(*this, {20, 10, 0.3, 0});
    turn_rates_fast();
}

void obj_bullet_rocket_3::on_timer(int n)
{
    obj_bullet_rocket::on_timer(n);
    if (n != 0)
        return;
    set_motion_of(*this, {16, 8, 0.3, 0});
    turn_rates_fast();
}

void obj_bullet_rocket_1_launcher::on_timer(int n)
{
    obj_bullet_rocket::on_timer(n);
    if (n != 0)
        return;
    blend = game().ds_color.rocket;
    set_motion_of(*this, {10, 2.5, 0.25, 0});
    set_turn_rates(*this, 1, 1);
}

void obj_bullet_rocket_1_enemy::on_create()
{
    obj_bullet_rocket::on_create();
    spin = game().random.choose({-3.0, 3.0});
    angle = game().random.range(0, 360);
}

void obj_bullet_rocket_1_enemy::on_timer(int n)
{
    obj_bullet_rocket::on_timer(n);
    // The burst takes its colour from blend, so this also decides how the spore pops.
    if (n == 0)
        blend = spore;
}

void obj_bullet_rocket_1_enemy::on_destroy()
{
    // Replaces the base effects entirely: there are no fragments even after a wall hit. The damage
    // is unchanged, because burst() has dealt it already.
    burst_effects(*this, "snd_crash_2", blend, false);
}

void obj_bullet_rocket_1_enemy::on_draw()
{
    // Advanced here and not in on_step, so the early return for a pause there does not stop the
    // tumbling.
    angle += spin;
    world().draw.sprite(sprite, 0, x, y, scale, scale, angle, c_white, 1);
}

void sc_bullet_param_rocket(obj_bullet& self)
{
    self.damage_max_distance = 0.5 * self.damage_distance;
    self.angle = self.direction();
}

// Tests the homing target before the wall, so a rocket that meets both in one step bursts without
// fragments.
void sc_collision_bullet_rocket(obj_bullet& self)
{
    if (!self.is<obj_bullet_rocket>())
        return;
    auto& rocket = self.as<obj_bullet_rocket>();
    const Instance* t = self.world().find(self._target_move);
    if (t && t->is<Entity>()) {
        // Measured to the body's centre: a fuse of 8 and a radius of 24 burst it at 32 or nearer.
        const double reach = rocket.damage_active_distance + t->as<Entity>().body_radius;
        if (point_distance(self.x, self.y, t->x, t->y) <= reach) {
            burst(self);
            return;
        }
    }
    // The whole move is tested, since at 20 a step a rocket could otherwise jump over a thin wall.
    if (!self.world().on_segment(self.xprevious, self.yprevious, self.x, self.y,
                                 kind_of<obj_wall>()))
        return;
    // Must be set before burst(), because on_destroy reads it.
    rocket.particle_fragment = true;
    burst(self);
}

} // namespace qx3
