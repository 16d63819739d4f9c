/*
 * Runs a wall through a fixed order each step: reversals are handled at the beginning and motion
 * at the end, and both are skipped during a pause. Room start sets up the reversal before giving
 * the first motion command. Clearing `_active` holds back only the motion, as the reversal call
 * still runs.
 */
#include "world/obj_wall_dinamic.h"

#include "presentation/blood_marks.h"
#include "world/obj_reverse.h"
#include "world/obj_wall_zone.h"

namespace qx3 {

void obj_wall_dinamic::on_create()
{
    obj_wall::on_create();
    mark = true;
    frame_speed = 0;
    _active = true;
    _hspeed = 0;
    _vspeed = 0;
    // When a pause ends, entities with this flag are left out as engine speeds are restored,
    // because they run their own.
    has_own_speed = true;
    reverse_name = kind_of<obj_reverse_wall>();
    tint = game().random.choose<Color>({6185403, 5605545, 11768414, 11711069});
    sc_wall_zone(*this, kind_dinamic);
}

void obj_wall_dinamic::on_room_start()
{
    sc_reverse_set(*this);
    if (_active)
        sc_motion_dinamic(*this, cmd_start);
}

void obj_wall_dinamic::on_begin_step()
{
    if (!game().pause)
        sc_reverse_moving(*this);
}

void obj_wall_dinamic::on_end_step()
{
    if (!game().pause && _active)
        sc_motion_dinamic(*this, cmd_step);
}

// Its tinted plate, repeated along its length, a badge at its centre, a rivet at each
// corner and its blood marks.
void obj_wall_dinamic::on_draw()
{
    obj_wall::on_draw();
    Draw& d = world().draw;
    if (!d.live())
        return;
    const Game& g = game();
    if (const SpriteId badge = g.sprites.find(centre_piece()); badge != no_sprite)
        d.sprite(badge, 0, x + width / 2, y + height / 2);
    const double inset = 8;
    // Clockwise from the top left: a 96 by 48 wall at (0, 0) gets its corner pieces at (8, 8),
    // (88, 8), (88, 40) and (8, 40).
    const double cx[] = {x + inset, x + width - inset, x + width - inset, x + inset};
    const double cy[] = {y + inset, y + inset, y + height - inset, y + height - inset};
    for (int n = 0; n < 4; ++n) {
        const std::string name = "s_obj_wall_dinamic_element_" + std::to_string(n + 1);
        if (const SpriteId corner = g.sprites.find(name); corner != no_sprite)
            d.sprite(corner, 0, cx[n], cy[n]);
    }
    sc_mark_dinamic_draw(*this);
}

void obj_wall_dinamic::describe(ValueMap& fields) const
{
    fields["_hspeed"] = _hspeed;
    fields["_vspeed"] = _vspeed;
    fields["_active"] = _active ? 1.0 : 0.0;
    fields["alarm_reverse"] = static_cast<double>(alarm_reverse);
}

void obj_wall_dinamic_2::on_create()
{
    obj_wall_dinamic::on_create();
    // Replaces the tint that the base creation has just picked, so this kind makes two random
    // picks for one colour.
    tint = game().random.choose<Color>({6185403, 5605545, 11105621, 12303201});
}

} // namespace qx3
