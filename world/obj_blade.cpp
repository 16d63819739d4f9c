/*
 * Gives a blade a random tilt and shape, then lays its picture on the level's layers from a
 * one-step timer. bleed() stains the blades that see the victim and sets the same timer again, so
 * on_timer comes back to add the blood; `blade_id` and `mark_id` keep either from being laid
 * twice.
 */
#include "world/obj_blade.h"

namespace qx3 {

void obj_blade_90::on_create()
{
    obj_trap::on_create();
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_blade");
    frame_speed = 0;
    angle = pointing() + g.random.irange(-15, 15);
    scale = g.random.range(1 / 1.3, 1.3);
    timer[0] = 1;
}

SpriteElement obj_blade_90::element(double at_frame) const
{
    // Width and height change inversely: a scale of 1.25 draws the blade 1.25 times as wide and
    // 0.8 times as tall.
    return {.sprite = sprite,
            .x = x,
            .y = y,
            .frame = at_frame,
            .xscale = scale * xscale,
            .yscale = yscale / scale,
            .angle = angle};
}

// The blade lays itself on its layer; a marked one lays its blood once.
void obj_blade_90::on_timer(int n)
{
    if (n != 0 || sprite == no_sprite)
        return;
    Game& g = game();
    if (blade_id == 0 && g.layer(g.mark_blade[0]))
        blade_id = g.element_create(g.mark_blade[0], element(0));
    if (!mark || !mark_color || mark_id != 0 || !g.layer(g.mark_blade[1]))
        return;
    // Same place, scale and angle as the blade, so the blood in frame 1 fits over it.
    SpriteElement blood = element(1);
    blood.tint = *mark_color;
    mark_id = g.element_create(g.mark_blade[1], blood);
}

// Without the level's layers the blade draws itself.
void obj_blade_90::on_draw()
{
    Draw& d = world().draw;
    if (blade_id != 0 || !d.live() || sprite == no_sprite)
        return;
    const SpriteElement e = element(0);
    d.sprite(sprite, 0, x, y, e.xscale, e.yscale, angle);
    if (mark_color)
        d.sprite(sprite, 1, x, y, e.xscale, e.yscale, angle, *mark_color);
}

void obj_blade_90::bleed(Entity& victim)
{
    for (obj_trap* b : traps_seeing(*this, kind_of<obj_blade_90>(), victim)) {
        stain(*b, victim);
        b->timer[0] = 1;
    }
}

} // namespace qx3
