/*
 * Motion is stored as hspeed and vspeed and converted to and from speed and direction on demand,
 * while boxes and drawing are worked out from the sprite data of the world the instance belongs
 * to.
 */
#include "engine/instance.h"

#include "engine/maths.h"
#include "engine/world.h"

#include <cmath>

namespace qx3 {

double Instance::speed() const
{
    return std::hypot(hspeed, vspeed);
}

double Instance::direction() const
{
    // A motion of 0 has no angle, so the one last given to set_motion stands in.
    if (hspeed == 0 && vspeed == 0)
        return last_direction_;
    return point_direction(0, 0, hspeed, vspeed);
}

void Instance::set_speed(double s)
{
    set_motion(direction(), s);
}

void Instance::set_direction(double d)
{
    set_motion(d, speed());
}

void Instance::set_motion(double d, double s)
{
    // Kept even when s is 0, so a direction set at rest is the one a later set_speed moves along.
    last_direction_ = d;
    hspeed = lengthdir_x(s, d);
    vspeed = lengthdir_y(s, d);
}

const SpriteInfo& Instance::sprite_info() const
{
    // Needs world_ to be set; has_box is the call that tests for it.
    return world_->sprites[sprite];
}

const SpriteInfo& Instance::mask_info() const
{
    return world_->sprites[mask != no_sprite ? mask : sprite];
}

bool Instance::has_box() const
{
    return world_ && world_->sprites.valid(mask != no_sprite ? mask : sprite);
}

Box Instance::box_at(double px, double py) const
{
    // Without a box the result is a single point.
    if (!has_box())
        return {px, py, px, py};
    const SpriteInfo& m = mask_info();
    // A mask left of 4 with an origin of 16 and a scale of 2 gives -24. A negative scale puts l to
    // the right of r. The angle plays no part.
    const double l = (m.mask.left - m.xorigin) * xscale;
    const double r = (m.mask.right - m.xorigin) * xscale;
    const double t = (m.mask.top - m.yorigin) * yscale;
    const double b = (m.mask.bottom - m.yorigin) * yscale;
    return box_between(px + l, py + t, px + r, py + b);
}

void Instance::on_draw()
{
    draw_self();
}

void Instance::draw_self()
{
    if (world_)
        world_->draw.sprite(sprite, frame, x, y, xscale, yscale, angle, tint, alpha);
}

} // namespace qx3
