#include "world/obj_checkpoint_study.h"

#include "presentation/animation.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"

namespace qx3 {
namespace {

// The orb floats, bobbing up and down over its place.
constexpr double bob_amp = 8, bob_add = 0.5;

} // namespace

// Only the first orb shows at first; the room's creation code numbers the orbs after they
// are made, so the number decides again when it arrives.
void obj_checkpoint_study::place(const ValueReader& values)
{
    values.read("index", index);
    visible = index == 1;
}

SpriteId obj_checkpoint_study::placement_mask(const SpriteCatalogue& sprites) const
{
    return sprites.find("s_mask_48");
}

void obj_checkpoint_study::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_checkpoint_study");
    mask = mask_48(g);
    size = g.random.range(0.9, 1.2);
    angle = g.random.irange(-15, 15);
    visible = index == 1;
    sc_anim_item_set(g, ds_anim_item, bob_amp, bob_add);
}

std::vector<Kind> obj_checkpoint_study::collision_kinds() const
{
    return {kind_of<actor>()};
}

// A hidden orb carries the hero too: the lesson's exits are the orbs not yet shown.
void obj_checkpoint_study::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().pause)
        sc_collision_checkpoint_study(other.as<actor>(), *this);
}

void obj_checkpoint_study::on_draw()
{
    Draw& d = world().draw;
    const double bob = sc_anim_item(ds_anim_item);
    if (d.live() && sprite != no_sprite)
        d.sprite(sprite, frame, x, y + bob, size * xscale, size * yscale, angle);
}

void obj_checkpoint_study::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["index"] = static_cast<double>(index);
}

void sc_collision_checkpoint_study(actor& self, const obj_checkpoint_study& orb)
{
    Game& g = self.game();
    const int p = orb.index;
    sc_sound(g, {orb.sound}, &orb);
    for (auto* o : self.world().all<obj_checkpoint_study>()) {
        if (o->index == p + 1) {
            self.x = o->x;
            self.y = o->y;
        }
        if (o->index == p + 2)
            o->visible = true;
        if (o->index <= p + 1)
            self.world().destroy(*o);
    }
}

} // namespace qx3
