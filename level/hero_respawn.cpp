/*
 * Creates a new hero at the recorded point and gives him back his arts, with a shield outside the
 * arena. In a stage a blast, a wave and the team follow, and in every mode the bricks and
 * launchers are reset last.
 */
#include "level/hero_respawn.h"

#include "combat/blast.h"
#include "combat/respawn.h"
#include "combat/skills.h"
#include "core/create.h"
#include "core/hook_log.h"
#include "core/kind_names.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/obj_wall_brick.h"

namespace qx3 {
namespace {

constexpr int launcher_delay = 60;

void stage_return(actor& hero)
{
    Game& g = hero.game();
    hero.timer[timer_hero_skills] = 1;
    sc_collision_explosion(hero, blast_respawn);
    sc_particle_wave(g, hero.x, hero.y, g.ds_respawn.damage_distance, g.ds_color.actor);
    sc_respawn_team(g);
}

// Broken bricks come back and no launcher fires at once at a hero just back.
void level_breathes(Game& g)
{
    for (obj_wall_brick* b : g.all<obj_wall_brick>())
        b->timer[timer_brick_restore] = 1;
    // The delay is relative: a launcher at 10 goes to -50, and a second respawn straight after
    // would take it to -110.
    if (const Kind launcher = named_obj_launcher())
        for (Instance* l : g.all(launcher))
            l->as<Entity>()._weapon_reload -= launcher_delay;
}

} // namespace

void sc_respawn_actor(Game& g)
{
    hook_note(g, "sc_respawn_actor");
    const RespawnRecord& r = g.ds_respawn;
    if (!r.respawn)
        return;
    sc_ui_show(g, screen_control);
    g.view.follow_kind = kind_of<actor>();
    sc_sound(g, {"snd_respawn_1"});
    g.crash = false;
    actor& hero = instance_create<actor>(g, r.x, r.y);
    sc_particle_wave(g, hero.x, hero.y, r.particle_raduis, g.ds_color.respawn);
    // The arts come from the record, since this is a newly created actor, and are selected before
    // the stage's blast and skill timer.
    for (const std::string& art : r.art)
        sc_art_select(hero, art);
    if (g.game_mode != mode_arena)
        hero.damage_shield = r.shield;
    if (g.game_mode == mode_stage)
        stage_return(hero);
    level_breathes(g);
}

} // namespace qx3
