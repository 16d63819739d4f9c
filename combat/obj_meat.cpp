/*
 * Runs one thrown chunk from creation to its end. Creation gives it a random frame, angle, spin
 * and delay; each unpaused step moves it, counts the delay down and then drains its health. Health
 * serves here as the fade: drawing turns it into opacity, and at zero the chunk is destroyed.
 */
#include "combat/obj_meat.h"

#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/loose_body.h"
#include "world/room_bounds.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr double meat_gravity = 0.4, fade_rate = 2, spin_max = 30;
constexpr int delay_min = 4 * 60, delay_max = 8 * 60;

} // namespace

void obj_meat::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_meat");
    frame_speed = 0;
    if (sprite != no_sprite)
        frame = g.random.irange(0, std::max(1, sprite_info().frames) - 1);
    sc_param_movings(*this, kind_other);
    gravity_air = gravity_wall = meat_gravity;
    sc_param_health(*this, 100, 0, 0, 0);
    delay = g.random.irange(delay_min, delay_max);
    anim_angle = g.random.irange(0, 360);
    spin_def = spin_max * g.random.range(-1, 1);
    spin = spin_def;
}

void obj_meat::on_step()
{
    turn();
    if (game().pause)
        return;
    sc_phisics_other(*this);
    sc_moving_room_outside(*this, kind_ground, infinite);
    // The room check above may have ended the chunk, so nothing more is done to it then.
    if (!alive())
        return;
    sc_portal_math(*this);
    // A health of 100 falling by 2 a step fades out in 50 steps.
    if (delay > 0)
        --delay;
    else
        _health -= fade_rate;
    if (_health <= 0)
        world().destroy(*this);
}

// Lying on something it rolls only as fast as it slides.
void obj_meat::turn()
{
    // The sign comes from spin_def, not from the slide: a spin_def of 20 at a quarter of
    // hspeed_max turns 5 degrees a step. In the air the last spin is kept.
    if ((_left || _right || _top || _bottom) && hspeed_max > 0)
        spin = spin_def * std::abs(_hspeed) / hspeed_max;
    anim_angle += spin;
}

void obj_meat::on_draw()
{
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    const double s = draw_scale(), a = draw_alpha();
    d.sprite(sprite, frame, x, y, s, s, anim_angle, mark, a);
    if (SpriteId bones = game().sprites.find("s_obj_meat_bones"); bones != no_sprite)
        d.sprite(bones, frame, x, y, s, s, anim_angle, c_white, a);
}

double obj_meat::draw_scale() const
{
    return width / std::max(1, sprite_info().width);
}

double obj_meat::draw_alpha() const
{
    return std::clamp(_health / std::max(1.0, health_max), 0.0, 1.0);
}

void obj_meat::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["delay"] = static_cast<double>(delay);
}

} // namespace qx3
