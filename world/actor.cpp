// The hero object: his creation from the set-ups, and his step.

#include "world/actor.h"

#include "world/entity_setup.h"
#include "world/hero_movement.h"
#include "world/hooks.h"
#include "world/targeting.h"
#include "world/wall_collision.h"

namespace qx3 {
namespace {

// The hero's health in the mode being played; unbounded before any mode is chosen.
double health_by_mode(const Game& g)
{
    const auto& h = g.ds_health.actor;
    switch (g.game_mode) {
    case mode_stage:
        return h.stage;
    case mode_intro:
        return h.intro;
    case mode_speedrun:
        return h.speedrun;
    case mode_arena:
        return h.arena;
    default:
        return infinite;
    }
}

} // namespace

void actor::on_create()
{
    sc_param_movings(*this, kind_actor);
    sc_param_body(*this, 44, 48);
    sc_param_damage(*this, kind_creature);
    sc_particle_damage(*this, true);
    sc_jetpack_actor_set(*this);
    drop_body = false;
    blend = c_white;
    sound_beat = "snd_walk_4";
    sc_weapon_actor(*this);
    sc_param_health(*this, health_by_mode(game()), 0, 0, 0);
    sc_art_speed(*this, cmd_save);
    money_power = 1;
    sc_param_visual(*this, kind_actor);
    respawn_timer = 30;
    _respawn_timer = 0;
}

void actor::on_step()
{
    if (game().pause)
        return;
    sc_moving_actor(*this);
    sc_collision_wall(*this);
}

std::vector<Kind> actor::collision_kinds() const
{
    const Kind creature = kind_named("creature");
    if (!creature)
        return {};
    return {creature};
}

void actor::on_collision(Instance& other, Kind /*with*/)
{
    if (game().pause)
        return;
    sc_collision_enemy(*this, cmd_update, &static_cast<Entity&>(other));
}

} // namespace qx3
