/*
 * Runs the freed partner on two timers: the start timer takes the look from the fields its maker
 * filled in, and the hop timer then rearms itself for as long as the partner lives. The timers
 * only set the upward speed and the frame; the step moves the body, squashes it, and plays the
 * landing sound. Until the start timer has fired, the step does nothing.
 */
#include "presentation/particle_actor_finish.h"

#include "core/game.h"
#include "presentation/animation.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/loose_body.h"

namespace qx3 {
namespace {

constexpr double jump_speed = 12;
constexpr int hop_chance_above = 40, hop_wait_max = 60;

} // namespace

void particle_actor_finish::on_create()
{
    sc_param_movings(*this, kind_other);
    sc_param_body(*this, 44, 48);
    sc_anim_worm_set(*this);
    frame_speed = 0;
    timer[timer_start] = 1;
}

// One step on, once its maker has given it its hero, it takes his look and aura and starts.
void particle_actor_finish::on_timer(int n)
{
    Game& g = game();
    if (n == timer_start) {
        sprite = g.sprites.find(skin);
        if (const ActorEntry* e = g.ds_actor.find(name_id))
            sc_particle_aura_set(*this, {.color = e->aura});
        started = true;
        timer[timer_hop] = 1;
        return;
    }
    if (n != timer_hop)
        return;
    // Still in the air: look again next step, so a hop never starts off the ground.
    if (!_bottom) {
        timer[timer_hop] = 1;
        return;
    }
    // A roll of 40 or less skips this hop, yet a new wait is still drawn below.
    if (g.random.irange(0, 100) > hop_chance_above) {
        // Between 6 and 12 upward, negative being up.
        _vspeed = -g.random.range(0.5, 1) * jump_speed;
        _jumper = true;
        frame = g.random.irange(1, 3);
    }
    timer[timer_hop] = g.random.irange(1, hop_wait_max);
}

void particle_actor_finish::on_step()
{
    Game& g = game();
    if (!started || g.pause)
        return;
    // Kept from before the physics, which may change it: falling before and on the ground after is
    // what marks a landing.
    const double vspeed_before = _vspeed;
    sc_phisics_other(*this);
    sc_anim_worm(*this, _vspeed, vspeed_before);
    if (_bottom && _vspeed == 0)
        frame = 0;
    if (vspeed_before > 0 && _bottom)
        sc_sound(g, {"snd_walk_1", "snd_walk_2", "snd_walk_3", "snd_walk_4", "snd_walk_5"}, this);
    sc_particle_aura(*this);
}

void particle_actor_finish::on_draw()
{
    if (sprite == no_sprite)
        return;
    const double squash = ds_anim_worm.scale;
    // Width is multiplied and height divided by the same factor: a squash of 1.25 draws it 1.25
    // wide and 0.8 high. The sprite is placed at the body's lower edge.
    world().draw.sprite(sprite, frame, x, y + height / 2, scale * squash, scale / squash);
}

std::vector<Kind> particle_actor_finish::collision_kinds() const
{
    return {kind_of<actor>()};
}

// Stands aside, on its own side of him, so the hero is not stuck inside it at the win.
void particle_actor_finish::on_collision(Instance& other, Kind /*with*/)
{
    if (!game().win)
        return;
    auto& hero = other.as<actor>();
    const Box him = hero.box(), me = box();
    // Moves just far enough for the boxes to touch: with its right edge at 144 and the hero's left
    // at 130, it shifts by -14.
    x += x < hero.x ? him.left - me.right : him.right - me.left;
    hero.hspeed = 0;
    hero._hspeed = 0;
}

void particle_actor_finish::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["name_id"] = name_id;
    fields["scale"] = scale;
}

} // namespace qx3
