/*
 * Reuses the meat's tumbling, lying and fading, and changes only the sprite, the size, the lying
 * time and the drawing.
 */
#include "combat/obj_launcher_crash.h"

#include "world/entity_setup.h"

namespace qx3 {
namespace {

constexpr int lying_steps = 12 * 60;

} // namespace

// The launcher that breaks picks the frame.
void obj_launcher_crash::on_create()
{
    // Must run first: it draws a random frame and delay, which the lines below replace.
    obj_meat::on_create();
    sprite = game().sprites.find("s_obj_launcher_crash");
    frame = 0;
    sc_param_body(*this, 48, 48);
    mark = c_white;
    delay = lying_steps;
}

void obj_launcher_crash::on_draw()
{
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    d.sprite(sprite, frame, x, y, draw_scale(), draw_scale(), anim_angle, c_white, draw_alpha());
}

} // namespace qx3
