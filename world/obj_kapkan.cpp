/*
 * Hangs a row of blades, drops it when a button of the same `index` is touched, and removes it
 * after landing. on_create finds how far it may fall; each step then moves it, runs the kill check
 * over the band just covered, and only afterwards marks it landed.
 */
#include "world/obj_kapkan.h"

#include "combat/damage.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/obj_trap.h"
#include "world/obj_wall.h"
#include "world/ray.h"

#include <algorithm>

namespace qx3 {

constexpr double snare_cell = 48;

void obj_kapkan::on_create()
{
    Game& g = game();
    target = kind_of<actor>();
    width = snare_cell * xscale;
    height = snare_cell;
    const double rope_x = x;
    // The ray down to the floor starts from the middle of the row, so `x` is moved there and put
    // back afterwards.
    x += width / 2;
    // Blades are drawn half a cell below `y`, so stopping here puts their centres where the ray
    // ended.
    move_end = sc_math_ray(*this, kind_of<obj_wall>(), 270)[1] - snare_cell / 2;
    x = rope_x;
    for (double off = 0; off < width; off += snare_cell)
        blades.push_back({off, 270.0 + g.random.irange(-15, 15), g.random.range(1 / 1.3, 1.3)});
    visible = true;
}

void obj_kapkan::on_step()
{
    if (game().pause)
        return;
    if (landed) {
        if (game().first(kind_of<actor>()))
            world().destroy(*this);
        return;
    }
    // Keeping the old height leaves no gap at 24 a step: a fall from 100 to 124 checks 100 to 172.
    // While it hangs, the band is just its own box.
    swept_from = y;
    if (active)
        y += std::min(move_speed, move_end - y);
    // Must come before `landed` is set, since the check does nothing for a landed snare and the
    // last stretch of the fall would not kill.
    sc_collision_kapkan(*this);
    if (active && y >= move_end) {
        active = false;
        landed = true;
    }
}

// Falling, the first target in the band swept this step dies; hanging, one touching it.
void sc_collision_kapkan(obj_kapkan& self)
{
    if (self.landed)
        return;
    const Box band{self.x, self.swept_from, self.x + self.width, self.y + self.height};
    if (auto* victim = static_cast<Entity*>(self.world().in_rect(band, self.target)))
        sc_target_damage(*victim, infinite, kind_of<obj_trap>());
}

void obj_kapkan::on_draw()
{
    Draw& d = world().draw;
    if (!d.live())
        return;
    const Game& g = game();
    if (const SpriteId rope = g.sprites.find("s_liana_1"); rope != no_sprite) {
        // The rope picture is turned by 90 degrees, so its height is what spans the row: 144 wide
        // with a picture 72 high gives 2.
        const double across = width / std::max(1, g.sprites[rope].height);
        d.sprite(rope, 0, x, y, 0.5, across, 90, g.ds_color.find(g.weather).value_or(c_white));
    }
    const SpriteId blade = g.sprites.find("s_blade");
    if (blade == no_sprite)
        return;
    for (const Blade& b : blades)
        d.sprite(blade, 0, x + b.offset + snare_cell / 2, y + snare_cell / 2, b.scale, 1 / b.scale,
                 b.angle);
}

void obj_kapkan::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["active"] = active ? 1.0 : 0.0;
    fields["move_end"] = move_end;
}

void obj_button_kapkan::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_button_kapkan");
    frame_speed = 0;
}

std::vector<Kind> obj_button_kapkan::collision_kinds() const
{
    return {kind_of<actor>()};
}

void obj_button_kapkan::on_collision(Instance& /*other*/, Kind /*with*/)
{
    if (_pressed || game().pause)
        return;
    sc_sound(game(), {"snd_button_1"}, this);
    for (auto* snare : world().all<obj_kapkan>())
        if (snare->index == index)
            snare->active = true;
    // Every button of the group goes down together, so none of them can set the snares off a
    // second time.
    for (auto* button : world().all<obj_button_kapkan>())
        if (button->index == index)
            button->_pressed = true;
}

} // namespace qx3
