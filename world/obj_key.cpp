#include "world/obj_key.h"

#include "core/kind_names.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/loose_body.h"
#include "world/obj_wall_chain.h"
#include "world/room_bounds.h"

namespace qx3 {
namespace {

// A key gone counts as taken, and the in-level info sticker pulses where the level shows one.
void key_taken(Game& g)
{
    ++g.key.current;
    const Kind info = named_st_ui_info();
    if (Instance* sticker = info ? g.first(info) : nullptr)
        sticker->timer[0] = 1;
}

bool counts(const obj_key& self)
{
    return self.kind() == kind_of<obj_key>() && self.game().game_mode == mode_speedrun;
}

} // namespace

void obj_key::place(const ValueReader& values)
{
    values.read("_static", _static);
}

void obj_key_chain::place(const ValueReader& values)
{
    obj_key::place(values);
    values.read("index", index);
}

void obj_key::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_" + kind().name());
    // The movement set gives the key its 48 px body, larger than its picture, so a hero
    // passing close by still takes it.
    sc_param_movings(*this, kind_other);
    sc_param_health(*this, 100);
    sound = "snd_key_1";
}

void obj_key::on_room_start()
{
    if (counts(*this))
        ++game().key.total;
}

void obj_key::on_step()
{
    if (!_static)
        sc_phisics_other(*this);
    sc_moving_room_outside(*this, kind_ground, none);
    if (!alive())
        return;
    sc_portal_math(*this);
    if (_health <= 0)
        world().destroy(*this);
}

std::vector<Kind> obj_key::collision_kinds() const
{
    return {kind_of<actor>()};
}

void obj_key::on_collision(Instance& /*other*/, Kind /*with*/)
{
    world().destroy(*this);
}

void obj_key::on_outside_room()
{
    world().destroy(*this);
}

// Whatever took the key away: the hero, a fall out of the room, a blast.
void obj_key::on_destroy()
{
    Game& g = game();
    if (const auto* chain = dynamic_cast<const obj_key_chain*>(this))
        for (obj_wall_chain_lock* lock : g.all<obj_wall_chain_lock>())
            if (lock->index == chain->index)
                lock->timer[timer_chain_set_off] = 1;
    if (counts(*this))
        key_taken(g);
    sc_sound(game(), {sound}, this);
    effect_create(*this, "particle_item");
}

} // namespace qx3
