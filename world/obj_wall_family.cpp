// Creation of the walls that the wall collision tells apart: moving walls, boxes,
// conveyors, bricks and chain tiles.

#include "world/entity_setup.h"
#include "world/loose_body.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_brick.h"
#include "world/obj_wall_conveer.h"
#include "world/obj_wall_dinamic.h"

namespace qx3 {

void obj_wall_dinamic::on_create()
{
    obj_wall::on_create();
    mark = true;
    frame_speed = 0;
    _active = true;
    _hspeed = 0;
    _vspeed = 0;
    has_own_speed = true;
    tint = game().random.choose<Color>({6185403, 5605545, 11768414, 11711069});
}

void obj_wall_box::on_create()
{
    obj_wall::on_create();
    Game& g = game();
    mark = true;
    tint = g.random.choose<Color>({6185403, 5605545, 11105621, 12303201});
    const double scale_x = std::abs(xscale), scale_y = std::abs(yscale);
    sc_param_movings(*this, kind_other);
    const SpriteId look = sprite;
    const SpriteInfo& s = g.sprites[look];
    if (g.sprites.valid(look)) {
        xscale = scale_x;
        yscale = scale_y;
        sc_param_body(*this, s.width * scale_x, s.height * scale_y, look);
    }
    sc_param_health(*this, 100);
    bounce = 0;
    slick = 0.9;
    stick = false;
    sound_bounce = "snd_bounce_1";
}

// A box is pushed by the hero, moves as a loose body and is knocked back from the room's
// sides; it breaks at health 0.
void obj_wall_box::on_step()
{
    if (game().pause)
        return;
    sc_moving_box(*this);
    sc_phisics_other(*this);
    sc_moving_box_bounce(*this);
    if (_health <= 0)
        world().destroy(*this);
}

void obj_wall_box::on_outside_room()
{
    world().destroy(*this);
}

void obj_wall_conveer::on_create()
{
    obj_wall_static::on_create();
    mark = false;
}

void obj_wall_brick::on_create()
{
    obj_wall_static::on_create();
    mark = false;
    active = false;
}

void obj_wall_chain::on_create()
{
    obj_wall_static::on_create();
    mark = false;
}

} // namespace qx3
