/*
 * Spins a round trap and moves it between its markers. The base trap's contact code calls back
 * into this class: `reaches` narrows a box contact to the disc, then `bleed` stains the saw and
 * sounds it before the damage is dealt.
 */
#include "world/obj_saw.h"

#include "engine/maths.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/obj_reverse.h"

#include <cmath>

namespace qx3 {

// How far inside the sum of the two radii a body must come to be cut.
constexpr double saw_reach_slack = 4;

void obj_saw::place(const ValueReader& values)
{
    read_mover(values);
    placed_direction_ = values.has("_direction");
}

void obj_saw::on_create()
{
    obj_trap::on_create();
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_saw");
    frame_speed = 0;
    sc_param_movings(*this, kind_saw);
    const SpriteInfo& s = sprite_info();
    sc_param_body(*this, s.width, s.height, sprite);
    has_own_speed = true;
    reverse_name = kind_of<obj_reverse_saw>();
    // Travel takes the placed angle here, before the spin begins to change `angle`.
    if (!placed_direction_)
        _direction = angle;
    direction_add = 6 * g.random.range(-1, 1);
    // The spin is drawn at random between -6 and 6 degrees a step; a negative one mirrors the
    // picture to match.
    if (direction_add < 0)
        xscale = -std::abs(xscale);
}

void obj_saw::on_room_start()
{
    sc_reverse_set(*this);
    sc_motion_dinamic(*this, cmd_start);
}

void obj_saw::on_step()
{
    // Comes before the pause test, so the saw keeps spinning in a paused game while its travel
    // stops.
    angle += direction_add;
    if (game().pause)
        return;
    sc_reverse_moving(*this);
    sc_motion_dinamic(*this, cmd_step);
}

void obj_saw::on_draw()
{
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    d.sprite(sprite, 0, x, y, xscale, yscale, angle);
    if (mark_color)
        d.sprite(sprite, 1, x, y, xscale, yscale, angle, *mark_color);
}

bool obj_saw::reaches(const Entity& toucher) const
{
    // Radii of 48 and 20 cut at a distance of 64 or less, not at 68.
    return point_distance(x, y, toucher.x, toucher.y) <=
           body_radius + toucher.body_radius - saw_reach_slack;
}

// The saw turns its blood toward its first victim and screams.
void obj_saw::bleed(Entity& victim)
{
    // Must be tested before `stain`, which sets `mark`; later victims leave the angle alone.
    if (!mark)
        angle = point_direction(x, y, victim.x, victim.y);
    stain(*this, victim);
    const SoundId scream = game().audio.sounds.find(sound);
    // A scream still playing is not started again, so several victims do not pile up sounds.
    if (!game().audio.playing(scream))
        sc_sound(game(), {sound}, this);
}

} // namespace qx3
