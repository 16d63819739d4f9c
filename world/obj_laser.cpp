/*
 * Casts a beam from the emitter along `beam` to the first wall on each unpaused step and, while
 * the status is active, damages one target lying on it. The end point in `ray_x` and `ray_y` is
 * shared: the step writes it, the kill shortens it, and the drawing stretches the picture to it.
 * Creation relies on `place` having run, since it reads the timers and the direction flag set
 * there.
 */
#include "world/obj_laser.h"

#include "combat/damage.h"
#include "engine/maths.h"
#include "world/entity_setup.h"
#include "world/obj_reverse.h"
#include "world/obj_wall.h"
#include "world/ray.h"

namespace qx3 {
namespace {

constexpr int timer_pulse = 0;
constexpr double beam_cell = 48;

} // namespace

void obj_laser::place(const ValueReader& values)
{
    read_mover(values);
    placed_direction_ = values.has("_direction");
    values.read("index", index);
    values.read("pulse_timer", pulse_timer);
    values.read("delay_timer", delay_timer);
    values.read("direction_add", direction_add);
}

void obj_laser::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_laser");
    frame_speed = 0;
    sc_param_movings(*this, kind_laser);
    sc_param_damage(*this, kind_laser);
    has_own_speed = true;
    beam = angle;
    // With no placed direction the laser travels square to its beam: an emitter at angle 270 moves
    // along 360.
    if (!placed_direction_)
        _direction = angle + 90;
    reverse_name = kind_of<obj_reverse_laser>();
    _status = status_def;
    // The delay counts once: with a pulse of 60 and a delay of 30 the first switch comes at 90,
    // the later ones 60 apart.
    if (pulse_timer > 0)
        timer[timer_pulse] = pulse_timer + delay_timer;
}

void obj_laser::on_room_start()
{
    sc_reverse_set(*this);
    sc_motion_dinamic(*this, cmd_start);
}

void obj_laser::on_step()
{
    if (game().pause)
        return;
    sc_reverse_moving(*this);
    const bool on = _status == status_active;
    if (on) {
        sc_motion_dinamic(*this, cmd_step);
        beam += direction_add;
    }
    // The ray is cast even while the beam is off, because the faint idle beam is drawn to the same
    // end point.
    const auto end = sc_math_ray(*this, kind_of<obj_wall>(), beam);
    ray_x = end[0];
    ray_y = end[1];
    if (on)
        sc_collision_laser(*this);
}

void obj_laser::on_timer(int n)
{
    if (n != timer_pulse)
        return;
    _status = _status == status_active ? status_sleep : status_active;
    timer[timer_pulse] = pulse_timer;
}

void obj_laser::set_on(bool on)
{
    // Asking for the state it already has must not restart a pulse that is under way.
    if ((_status == status_active) == on)
        return;
    _status = on ? status_active : status_sleep;
    timer[timer_pulse] = on && pulse_timer > 0 ? pulse_timer : -1;
}

void sc_collision_laser(obj_laser& self)
{
    World& w = self.world();
    // The order of `target_type` is the priority: the first kind found on the segment takes the
    // hit and the search ends, so one step harms one body.
    for (Kind k : self.target_type) {
        if (!k)
            continue;
        auto* victim =
            static_cast<Entity*>(w.on_segment(self.x, self.y, self.ray_x, self.ray_y, k));
        if (!victim)
            continue;
        // Ends the beam at the victim for this step's drawing; the next step casts it to the wall
        // again.
        self.ray_x = victim->x;
        self.ray_y = victim->y;
        sc_target_damage(*victim, self.damage, self.kill_id);
        return;
    }
}

void obj_laser::on_draw()
{
    Draw& d = world().draw;
    if (!d.live())
        return;
    const bool on = _status == status_active;
    const Game& g = game();
    if (const SpriteId ray = g.sprites.find("s_obj_laser_ray"); ray != no_sprite) {
        // The picture is stretched along its height, hence the turn by `beam - 90`; a beam 480
        // long gives a scale of 10.
        const double length = point_distance(x, y, ray_x, ray_y) / beam_cell;
        d.sprite(ray, 0, x, y, ray_width / 2, length, beam - 90, ray_blend, on ? 0.8 : 0.2);
    }
    if (sprite != no_sprite)
        d.sprite(sprite, on ? 0 : 1, x, y, xscale, yscale, beam);
}

void obj_laser::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["ray_x"] = ray_x;
    fields["ray_y"] = ray_y;
    fields["status_def"] = static_cast<double>(status_def);
}

} // namespace qx3
