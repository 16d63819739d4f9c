/*
 * Gives a wall a body of its own, so that it can be shoved and broken. Creation sizes the body
 * first and adds the wake zone last. Each step then pushes, moves and bounces the box, and the end
 * of the step brings the zone to where the box ended up. Bounces come both from the step and from
 * contacts with the kinds listed for collision.
 */
#include "world/obj_wall_box.h"

#include "core/kind_names.h"
#include "presentation/blood_marks.h"
#include "world/entity_setup.h"
#include "world/loose_body.h"
#include "world/obj_box_bounce.h"
#include "world/obj_wall_zone.h"

#include <cmath>

namespace qx3 {

void obj_wall_box::on_create()
{
    obj_wall::on_create();
    Game& g = game();
    mark = true;
    tint = g.random.choose<Color>({6185403, 5605545, 11105621, 12303201});
    // Taken before the setup call and written back after it, so a mirrored placement still gets a
    // positive size: a scale of -2 on a 48 px wide sprite gives a body 96 px wide.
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
    // Comes last because the zone is measured from the body's final width and height.
    sc_wall_zone(*this, kind_box);
}

// A box is pushed by the hero, moves as a loose body and is knocked back from the room's
// sides; it breaks at health 0.
void obj_wall_box::on_step()
{
    sc_moving_box(*this);
    sc_phisics_other(*this);
    sc_moving_box_bounce(*this);
    if (_health <= 0)
        world().destroy(*this);
}

void obj_wall_box::on_end_step()
{
    sc_wall_zone(*this, cmd_step);
}

std::vector<Kind> obj_wall_box::collision_kinds() const
{
    std::vector<Kind> out{kind_of<obj_box_bounce>()};
    if (const Kind cactus = named_obj_cactus())
        out.push_back(cactus);
    return out;
}

void obj_wall_box::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().pause)
        sc_moving_box_bounce(*this, &other);
}

void obj_wall_box::on_outside_room()
{
    world().destroy(*this);
}

void obj_wall_box::on_draw()
{
    Draw& d = world().draw;
    if (!d.live())
        return;
    d.sprite(sprite, frame, x, y, xscale, yscale, angle, c_white, alpha);
    if (const SpriteId cross = game().sprites.find("s_wall_box_2"); cross != no_sprite) {
        // Both crosses stay at angle 0 while the box sprite below them turns.
        d.sprite(cross, 0, x, y, xscale, yscale, 0, tint, alpha);
        d.sprite(cross, 0, x, y, xscale * 0.6, yscale * 0.6, 0, c_white, alpha);
    }
    sc_mark_dinamic_draw(*this);
}

} // namespace qx3
