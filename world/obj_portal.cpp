/*
 * Carries a touching body to another portal, found by matching that portal's `index` to this one's
 * `index_to`. The match is made by a timer after creation and kept as an id, which each contact
 * looks up again. A passage also arms the pulse timer of both portals, and the drawing eases that
 * pulse away.
 */
#include "world/obj_portal.h"

#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr int timer_pair = 0, timer_pulse = 1;
constexpr double breath_top = 1.4, breath_step = 0.01, contact_top = 3, contact_step = 0.15;

} // namespace

void obj_portal::place(const ValueReader& values)
{
    values.read("index", index);
    // Set before reading `index_to`, so two portals that share an index and name no target pair
    // with each other.
    index_to = index;
    values.read("index_to", index_to);
}

void obj_portal::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_portal");
    mask = mask_48(g);
    if (sprite != no_sprite)
        frame = g.random.irange(0, sprite_info().frames - 1);
    frame_speed = 3.0 / 60;
    skin_scale = g.random.range(0.7, 1);
    // The search waits for the timer because the other portal may not exist yet while this one is
    // being created.
    timer[timer_pair] = 1;
}

void obj_portal::on_timer(int n)
{
    if (n == timer_pulse) {
        contact = contact_top;
        contact_angle = game().random.range(0, 360);
        return;
    }
    if (n != timer_pair)
        return;
    // The first match wins; with no match `pair_id` stays `none` and the portal carries nothing.
    for (auto* other : world().all<obj_portal>())
        if (other != this && other->index == index_to) {
            pair_id = other->id();
            return;
        }
}

std::vector<Kind> obj_portal::collision_kinds() const
{
    return gadget_bodies();
}

void obj_portal::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().pause && gadget_moves(other))
        sc_collision_portal(other.as<Entity>(), *this);
}

void obj_portal::on_draw()
{
    breath -= breath_step;
    // The size shrinks from 1.4 to 1 over about 40 draws, then jumps back to the top.
    if (breath < 1)
        breath = breath_top;
    // Eases toward 1 from either side without passing it; a pulse from 3 lasts about 14 draws.
    contact += std::clamp(1 - contact, -contact_step, contact_step);
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    const double s = breath * skin_scale;
    d.sprite(sprite, frame, x, y, s / contact, s * contact, contact_angle);
}

void obj_portal::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["pair_id"] = static_cast<double>(pair_id);
}

void sc_collision_portal(Entity& self, obj_portal& portal)
{
    auto* pair = static_cast<obj_portal*>(self.world().find(portal.pair_id));
    // The cooldown belongs to the body, so while it runs no portal takes that body, the pair
    // included.
    if (!pair || self.portal_timer != 0)
        return;
    self.portal_timer = portal.portal_cooldown;
    self.x = pair->x;
    self.y = pair->y;
    // The position was written directly, so the world has to be told of the move.
    self.world().moved(self);
    sc_sound(self.game(), {"snd_portal_1"}, &portal);
    portal.timer[timer_pulse] = 1;
    pair->timer[timer_pulse] = 1;
}

} // namespace qx3
