/*
 * Hangs the finish from the ceiling: creation measures the chain, and drawing puts it behind the
 * finish.
 */
#include "level/obj_finish_air.h"

#include "world/obj_wall.h"
#include "world/ray.h"

namespace qx3 {

void obj_finish_air::on_create()
{
    // Set first, since the base creation fills in its own sprite only where none is set.
    sprite = game().sprites.find("s_obj_finish_air");
    obj_finish::on_create();
    angle = game().random.irange(-15, 15);
    // The ray's second value is the height it hit: from y 400 to a ceiling at 100 the chain is
    // 300.
    chain = y - sc_math_ray(*this, kind_of<obj_wall_static>(), 90)[1];
}

double obj_finish_air::arrow_height() const
{
    return obj_finish::arrow_height() / 2;
}

double obj_finish_air::partner_y() const
{
    return obj_finish::partner_y() + (sprite == no_sprite ? 0 : sprite_info().height / 2.0);
}

// The chain hangs from the ceiling down to the finish, stretched over its length.
void obj_finish_air::on_draw()
{
    Game& g = game();
    const SpriteId link = g.sprites.find("s_obj_finish_chain");
    if (link != no_sprite && chain > 0) {
        const double h = g.sprites[link].height;
        g.draw.sprite(link, 0, x, y - chain / 2, 1, chain / h, 0);
    }
    obj_finish::on_draw();
}

} // namespace qx3
