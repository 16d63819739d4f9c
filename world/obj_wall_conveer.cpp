#include "world/obj_wall_conveer.h"

#include "world/obj_wall_zone.h"

namespace qx3 {

void obj_wall_conveer::on_create()
{
    obj_wall_static::on_create();
    mark = false;
    sc_wall_zone(*this, kind_static, true);
}

// The belt's picture moves as fast as what it carries, backwards for a belt to the left.
void obj_wall_conveer::on_step()
{
    const SpriteInfo& s = sprite_info();
    frame_speed = game().pause || s.width <= 0 ? 0 : conveer * s.frames / s.width;
}

} // namespace qx3
