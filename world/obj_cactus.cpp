/*
 * Draws a trap with a random frame, size and turn, stretched each step by a jelly wobble, with a
 * tinted blood picture over it once stained.
 */
#include "world/obj_cactus.h"

#include "presentation/animation.h"

namespace qx3 {

void obj_cactus::on_create()
{
    obj_trap::on_create();
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_cactus");
    frame_speed = 0;
    if (sprite != no_sprite)
        frame = g.random.irange(0, sprite_info().frames - 1);
    // A lean of up to 10 degrees either way on top of a random quarter turn.
    const int tilt = g.random.irange(0, 10) * g.random.choose({-1, 1});
    angle = tilt + 90 * g.random.irange(0, 3);
    scale = 1.1 + g.random.real(0.4);
    sc_anim_jelly_set(g, ds_anim_jelly, 0.16, 0.004);
}

void obj_cactus::on_step()
{
    wobble = sc_anim_jelly(ds_anim_jelly);
}

void obj_cactus::on_draw()
{
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    // Wobble widens as it flattens: 1.25 gives 1.25 times the width and 0.8 of the height. It is a
    // divisor, so it must not be 0.
    d.sprite(sprite, frame, x, y, scale * wobble, scale / wobble, angle);
    if (!mark_color)
        return;
    if (const SpriteId blood = game().sprites.find("s_obj_cactus_blood"); blood != no_sprite)
        d.sprite(blood, frame, x, y, scale * wobble, scale / wobble, angle, *mark_color);
}

// A death stains every cactus near enough to see it.
void obj_cactus::bleed(Entity& victim)
{
    for (obj_trap* c : traps_seeing(*this, kind_of<obj_cactus>(), victim))
        stain(*c, victim);
}

} // namespace qx3
