/*
 * Covers part of a room with a tiled sprite and fades it away once touched. A touch only notes the
 * group and arms a timer; when that runs out, all covers of the group turn active together, and
 * each fades and destroys itself in its own step.
 */
#include "level/secret_area.h"

#include "core/game.h"
#include "level/obj_secret.h"
#include "presentation/sound.h"
#include "world/actor.h"

namespace qx3 {

SpriteId secret_area::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_secret_area");
}

void secret_area::on_create()
{
    sprite = game().sprites.find("s_secret_area");
    frame_speed = 0;
    timer[timer_secret_area_tint] = 1;
}

void secret_area::on_timer(int n)
{
    Game& g = game();
    if (n == timer_secret_area_open) {
        sc_secret_area_open(g, opening_);
        return;
    }
    if (n != timer_secret_area_tint)
        return;
    // A theme without a colour leaves the present tint.
    if (const auto theme = g.ds_color.find(g.weather))
        tint = *theme;
}

void secret_area::on_step()
{
    if (!active)
        return;
    alpha = std::max(0.0, alpha - alpha_add);
    // Counted down in steps of a ninetieth, the last one leaves a rounding crumb behind.
    if (alpha < alpha_add / 2)
        world().destroy(*this);
}

std::vector<Kind> secret_area::collision_kinds() const
{
    return {kind_of<actor>(), kind_of<obj_secret>()};
}

void secret_area::on_collision(Instance& other, Kind with)
{
    // A cover that is fading, has no group or is already waiting to open ignores further touches.
    if (active || _index == none || timer[timer_secret_area_open] >= 0)
        return;
    // A secret still to be found doesn't give its cover away; only one already found opens it.
    if (with == kind_of<obj_secret>() && other.as<obj_secret>().active)
        return;
    opening_ = _index;
    timer[timer_secret_area_open] = 1;
}

void secret_area::on_draw()
{
    game().draw.sprite_tiled(sprite, 0, box(), tint, alpha);
}

void secret_area::describe(ValueMap& fields) const
{
    fields["_index"] = static_cast<double>(_index);
    fields["active"] = active ? 1.0 : 0.0;
}

void sc_secret_area_open(Game& g, int group)
{
    // Opened covers carry `none` too, so without this check a call with it would match them and
    // sound them again.
    if (group == none)
        return;
    for (secret_area* cover : g.all<secret_area>()) {
        if (cover->_index != group)
            continue;
        cover->active = true;
        cover->_index = none;
        sc_sound(g, {cover->sound}, cover);
    }
}

} // namespace qx3
