/*
 * Throws grenades on a gravity arc, lets them bounce or roll, and blows them up when the fuse runs
 * out. Launch set-up picks a speed and angle by sampling candidate paths, then on_step flies the
 * grenade and counts its fuse. Sticking turns _status from free to active; from then on on_step
 * only turns to the countdown, and on_end_step carries the grenade with its body. The endings call
 * destroy, and on_destroy deals the blast. The variants let the base handle each timer first, then
 * change the fuse and wall rules in timer 0.
 */
#include "combat/bullet_grenade.h"

#include "combat/blast.h"
#include "combat/creature.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "presentation/camera.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/loose_body.h"
#include "world/room_bounds.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

constexpr Color burst_fire = 10223615; // pale yellow
constexpr double body_size = 24;
constexpr int frame_heroes = 1, frame_enemies = 2;
constexpr int fuse_short = 1;
constexpr int timer_rethrow = 1;

// The lob: from beside the thrower to as far as it reaches, its candidate angles and the
// steps at which their paths are sampled.
constexpr double lob_slowest = 8, lob_gain = 24, lob_reach = 960;
constexpr int lob_angles = 10;
constexpr double lob_angle_gap = 6, lob_left_first = -60;
constexpr int lob_sample_first = 12, lob_sample_last = 54, lob_sample_gap = 6;

// The boss's throw again: its least rise above the horizontal and its speed.
constexpr double rethrow_rise_min = 36, rethrow_rise_max = 54;
constexpr double rethrow_speed_min = 16, rethrow_speed_max = 24;

bool touching(const Entity& self)
{
    return self._left || self._right || self._top || self._bottom;
}

// Writes only the velocity pair that gravity and bounces act on; the heading read by direction()
// stays as it was, so sc_bullet_parabolica sets that separately.
void throw_at(Entity& self, double speed, double direction)
{
    self._hspeed = lengthdir_x(speed, direction);
    self._vspeed = lengthdir_y(speed, direction);
}

// The sampled path's nearest approach to (tx, ty), when nearer than `best`.
double nearest_on_path(const Entity& self, double speed, double a, double tx, double ty,
                       double best)
{
    // Eight samples, at steps 12, 18 and so on to 54. The path is launch velocity plus gravity
    // alone: walls, bounces and slowing are not foreseen.
    for (int t = lob_sample_first; t <= lob_sample_last; t += lob_sample_gap) {
        const double px = self.x + t * lengthdir_x(speed, a);
        // y grows downwards, so gravity adds to it: after t steps the drop below the straight line
        // is gravity_air * t * t / 2.
        const double py = self.y + t * lengthdir_y(speed, a) + self.gravity_air * t * t / 2;
        best = std::min(best, point_distance(px, py, tx, ty));
    }
    return best;
}

} // namespace

void obj_bullet_grenade::on_create()
{
    Game& g = game();
    sprite = g.sprites.find("s_obj_bullet_grenade");
    sc_param_movings(*this, kind_other);
    sc_param_body(*this, body_size, body_size);
    bounce = 0.5;
    slick = 0.97;
    stick = false;
    vspeed_wall = vspeed_max;
    sc_param_health(*this, 100, 0, 0, 0);
    _status = status_free;
    direction_add = 0;
    Random& r = g.random;
    scale = 0.8 + r.range(0, 0.2);
    sc_anim_jelly_set(g, ds_anim_jelly, 0.25, 0.025);
    anim_angle = r.irange(0, 360);
    // Between -15 and 15; the sign is the way it turns, and turn() scales this value without ever
    // overwriting it.
    spin_def = 15 * r.range(-1, 1);
    spin = spin_def;
    sc_particle_way_set(*this, g.prt.prt_rocket_way, g.prt.prt_sys_bullet, 1, 4);
}

void obj_bullet_grenade::on_step()
{
    turn();
    if (game().pause)
        return;
    if (_status == status_free)
        fly();
    // fly() may have removed the grenade, and a removed one must not go on to the countdown and be
    // destroyed again.
    if (!alive())
        return;
    --_explosion_timer;
    // The test has to include negatives: a wall hit sets the fuse to 0 in fly(), and the decrement
    // above makes it -1. A fuse of 1 given on sticking in fly() runs out in this same step.
    if (_explosion_timer <= 0)
        world().destroy(*this);
}

void obj_bullet_grenade::fly()
{
    sc_phisics_other(*this);
    sc_moving_room_outside(*this, kind_ground, none);
    if (!alive())
        return;
    if (collision_target)
        sc_collision_bullet(*this);
    sc_portal_math(*this);
    sc_particle_way(*this);
    // This comes after the sticking test, so a grenade that sticks and touches a wall in one step
    // gets the wall's fuse of 0, not the body's longer one.
    if (collision_wall && touching(*this)) {
        _explosion_timer = 0;
        particle_fragment = true;
    }
}

// It wobbles, and spins in the air; along a floor, a wall or a ceiling it rolls with its
// speed.
void obj_bullet_grenade::turn()
{
    sc_anim_jelly(ds_anim_jelly);
    if (_status != status_free)
        return;
    // With spin_def 10 and half of hspeed_max it turns 5 degrees a step, and at rest none. The
    // hspeed_max test prevents a division by zero. Once off the surface it keeps the last rolling
    // spin.
    if (touching(*this) && hspeed_max > 0)
        spin = spin_def * std::abs(_hspeed) / hspeed_max;
    anim_angle += spin;
}

// Places a stuck grenade, which fly() no longer moves, from the offset stored when it stuck: with
// target_x -10 and the body at x 300 it sits at 290. The offset does not turn with the body. If
// the body has gone, the grenade bursts where it last was.
void obj_bullet_grenade::on_end_step()
{
    if (_status != status_active)
        return;
    const Instance* body = world().find(target);
    if (!body) {
        world().destroy(*this);
        return;
    }
    x = body->x + target_x;
    y = body->y + target_y;
}

void obj_bullet_grenade::on_destroy()
{
    Game& g = game();
    // The blast is dealt here and not by the callers of destroy; a caller that also made one would
    // hurt bodies twice.
    sc_collision_explosion(*this, weapon_grenade);
    sc_camera_shake(g, x, y);
    sc_sound(g, {"snd_explosion_1"}, this);
    sc_particle_explosion(*this, x, y, damage_distance, burst_fire, particle_fragment);
}

void obj_bullet_grenade::on_draw()
{
    const double jelly = ds_anim_jelly.scale;
    // Width is multiplied and height divided by the same factor, so the picture keeps its area as
    // it wobbles: 1.25 gives 1.25 wide and 0.8 high.
    world().draw.sprite(sprite, frame, x, y, scale * jelly, scale / jelly, anim_angle, tint, 1);
}

void obj_bullet_grenade::describe(ValueMap& fields) const
{
    obj_bullet::describe(fields);
    fields["status"] = static_cast<double>(_status);
    fields["explosion_timer"] = static_cast<double>(_explosion_timer);
    fields["particle_fragment"] = particle_fragment ? 1.0 : 0.0;
}

void obj_bullet_grenade::short_fuse()
{
    explosion_timer = 180;
    // The running fuse must be reset along with its starting value, since on_step counts only the
    // running one down.
    _explosion_timer = explosion_timer;
    explosion_timer_body = fuse_short;
}

void obj_bullet_grenade_2::on_create()
{
    obj_bullet_grenade::on_create();
    // Replaces the 0.8 to 1 drawn by the base with 0.5 to 0.7, so it has to follow the base call.
    scale = 0.5 + game().random.range(0, 0.2);
}

void obj_bullet_grenade_2::on_timer(int n)
{
    obj_bullet_grenade::on_timer(n);
    if (n != 0)
        return;
    short_fuse();
    collision_wall = true;
}

void obj_bullet_grenade_3::on_create()
{
    obj_bullet_grenade::on_create();
    scale = 0.5 + game().random.range(0, 0.2);
}

void obj_bullet_grenade_3::on_timer(int n)
{
    obj_bullet_grenade::on_timer(n);
    if (n != 0)
        return;
    short_fuse();
    collision_wall = false;
}

void obj_bullet_grenade_1_boss::on_create()
{
    obj_bullet_grenade::on_create();
    scale = 0.8 + game().random.range(0, 0.4);
    // Takes away the trail that the base on_create has just set.
    way_particle = no_particle_type;
    timer[timer_rethrow] = 2;
}

void obj_bullet_grenade_1_boss::on_timer(int n)
{
    obj_bullet_grenade::on_timer(n);
    Random& r = game().random;
    if (n == 0) {
        short_fuse();
        tint = c_white;
        frame = r.irange(frame_heroes, frame_enemies);
        // The first frame is a timed bomb; the second sticks and goes off on walls.
        collision_target = collision_wall = frame == frame_enemies;
        return;
    }
    // Without a living target the grenade keeps its first throw.
    if (n != timer_rethrow || !world().exists(target))
        return;
    const double rise = r.range(rethrow_rise_min, rethrow_rise_max);
    const bool right = _hspeed >= 0;
    double direction = point_direction(0, 0, _hspeed, _vspeed);
    // The angle above the horizontal on the side it flies to, negative when it points down. With a
    // rise of 45, a throw at 10 becomes 45 and its mirror image at 170 becomes 135; one already
    // steeper keeps its angle and only takes the new speed.
    const double above = right ? angle_difference(direction, 0) : angle_difference(180, direction);
    if (above < rise)
        direction = right ? rise : 180 - rise;
    throw_at(*this, r.range(rethrow_speed_min, rethrow_speed_max), direction);
}

void sc_bullet_param_grenade(obj_bullet& self)
{
    self.damage_max_distance = 0.5 * self.damage_distance;
    sc_bullet_parabolica(self);
    self.tint = c_white;
    self.frame = self.kill_id == kind_of<enemy>() ? frame_enemies : frame_heroes;
}

// Tries the angles in order and keeps the first of the best. The search starts from the present
// distance to the target, so if no sampled point gets closer than the launch point, the barrel's
// own angle stands.
void sc_bullet_parabolica(obj_bullet& self)
{
    double direction = self.direction();
    const Instance* t = self.world().find(self.target);
    // With nothing to aim at it is tossed along the barrel at the slowest speed.
    if (!t) {
        throw_at(self, lob_slowest, direction);
        return;
    }
    const double d = point_distance(self.x, self.y, t->x, t->y);
    // A target 480 away gives 8 + 24 * 480 / 960 = 20; from 960 on the speed stays at 32.
    const double speed = lob_slowest + lob_gain * std::min(d, lob_reach) / lob_reach;
    double best = d;
    // Angles grow anticlockwise, so lifting the throw means adding to the angle on the right and
    // subtracting on the left. A barrel at 0 tries 0 to 54, one at 180 tries 120 to 174.
    const double first = t->x > self.x ? direction : direction + lob_left_first;
    for (int k = 0; k < lob_angles; ++k) {
        const double a = first + k * lob_angle_gap;
        const double near = nearest_on_path(self, speed, a, t->x, t->y, best);
        if (near < best) {
            best = near;
            direction = a;
        }
    }
    self.set_direction(direction);
    throw_at(self, speed, direction);
}

void sc_collision_bullet_grenade(obj_bullet& self)
{
    if (!self.is<obj_bullet_grenade>())
        return;
    auto& grenade = self.as<obj_bullet_grenade>();
    for (Kind k : self.target_shoot_type) {
        for (Instance* i : self.world().all(k)) {
            if (i->id() == self.owner || !i->is<Entity>())
                continue;
            // Only the body's radius counts, not the grenade's size, so its centre must lie within
            // the body and the stored offset is never longer than that radius.
            const double reach = i->as<Entity>().body_radius;
            if (point_distance(self.x, self.y, i->x, i->y) > reach)
                continue;
            // This hands the grenade over from fly() to on_end_step, which finds its body through
            // target; the two must change together.
            self._status = status_active;
            self.target = i->id();
            grenade.target_x = self.x - i->x;
            grenade.target_y = self.y - i->y;
            grenade._explosion_timer = grenade.explosion_timer_body;
            self._hspeed = self._vspeed = 0;
            self.set_speed(0);
            // Leaves only the inner loop: the first match of a kind is taken, and the search goes
            // on with the next kind.
            break;
        }
    }
}

} // namespace qx3
