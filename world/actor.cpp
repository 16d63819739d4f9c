// The hero object: his creation from the set-ups, his step in its fixed order, his contact
// with creatures and his drawing, which also leaves his pose for the speedrun ghost.

#include "world/actor.h"

#include "combat/damage.h"
#include "combat/respawn_point.h"
#include "combat/shoot.h"
#include "combat/skills.h"
#include "combat/weapon.h"
#include "core/kind_names.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/particles.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/gadgets.h"
#include "world/hero_movement.h"
#include "world/room_bounds.h"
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

void footstep(actor& self, double vspeed_before)
{
    // Plays when vertical movement has just stopped and neither direction is held, as on landing
    // from a straight jump. A hero who was already at rest makes no sound.
    if (vspeed_before != 0 && self.vspeed == 0 && !self._left && !self._right)
        sc_sound(self.game(),
                 {"snd_walk_1", "snd_walk_2", "snd_walk_3", "snd_walk_4", "snd_walk_5"});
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
    // The mode must be chosen before the hero is created, since his health is read from it only
    // here.
    sc_param_health(*this, health_by_mode(game()), 0, 0, 0);
    sc_art_speed(*this, cmd_save);
    // Copied after the weapon and skill speed set-up, so the defaults hold the values those calls
    // leave behind.
    boost_shoot_reload_def = boost_shoot_reload;
    boost_shoot_motion_def = boost_shoot_motion;
    money_power = 1;
    sc_skin_actor(*this);
    sc_param_visual(*this, kind_actor);
    respawn_timer = 30;
    _respawn_timer = 0;
}

// The slots are applied in their order, so a slot's skill arms the button before the next.
void actor::on_timer(int n)
{
    if (n != timer_hero_skills)
        return;
    const auto& slots = game().ds_art.slot_list;
    // Slots beyond the table's limit are ignored, and an empty list arms nothing.
    const std::size_t n_slots = std::min<std::size_t>(slots.size(), ArtTable::slot);
    for (std::size_t i = 0; i < n_slots; ++i)
        sc_art_select(*this, slots[i]);
}

void actor::on_step()
{
    Game& g = game();
    if (!g.pause) {
        // Kept from before the movement and wall contact change it; the stretch animation and the
        // footstep both compare it with the speed at the end.
        const double vspeed_before = vspeed;
        sc_collision_enemy(*this, cmd_tick);
        sc_regeneration(*this);
        sc_anim_actor_angle(*this);
        sc_moving_actor(*this);
        if (g.win)
            sc_anim_actor_finish(*this);
        // Walls and the room's edge correct the position that the movement has just set, so they
        // must follow it. The shot comes after them and starts from where he really ends up.
        sc_collision_wall(*this);
        sc_moving_room_outside(*this, kind_ground, infinite);
        sc_shoot(*this);
        sc_anim_actor_frame(*this);
        sc_anim_worm(*this, vspeed, vspeed_before);
        if (mark != none)
            sc_mark_actor(*this);
        sc_respawn_actor_math(*this);
        sc_portal_math(*this);
        // A hidden hero leaves no damage, aura or jetpack particles, though the rest of his step
        // still runs.
        if (visible) {
            sc_particle_damage_math(*this);
            sc_particle_aura(*this);
            sc_jetpack_actor_way(*this);
        }
        footstep(*this, vspeed_before);
    }
    // Stands outside the pause test, so after a win the value is put back to 2 in every step, even
    // a paused one.
    if (g.win)
        damage_shield = 2;
}

std::vector<Kind> actor::collision_kinds() const
{
    // A game without a creature kind gives an empty list, so there is nothing to test contact
    // with.
    const Kind creature = named_creature();
    if (!creature)
        return {};
    return {creature};
}

void actor::on_collision(Instance& other, Kind /*with*/)
{
    if (game().pause || !other.is<Entity>())
        return;
    // Contacts are reported here one creature at a time, while the step makes the matching tick
    // call once, before he moves.
    sc_collision_enemy(*this, cmd_update, &other.as<Entity>());
}

// In every room the view keeps him in its middle.
void actor::on_draw()
{
    sc_shader_damage(*this);
    // The stretch widens by q and flattens by 1 / q, so the picture's area stays the same: 1.25
    // wide goes with 0.8 high. The sign g mirrors him to face the other way.
    const double q = ds_anim_worm.scale, g = ds_anim_frame.frame_sign;
    const double lift = ds_anim_frame.run_jump;
    Draw& d = world().draw;
    const SpriteId pack = game().sprites.find(ds_jetpack.skin);
    // Drawn before the body, so the body covers it.
    if (skill_jetpack && pack != no_sprite)
        d.sprite(pack, 1, x, y - lift, q * g, 1 / q, 0, c_white, 1);
    // One pose serves both the body below and the ghost, which keeps their frame, scale and angle
    // alike. The pack's name is empty while he has no jetpack.
    const GhostPose pose{x,
                         y - lift,
                         ds_anim_frame.skin,
                         skin_scale * q * g,
                         skin_scale / q,
                         ds_anim_angle.angle,
                         skill_jetpack ? ds_jetpack.skin : std::string()};
    if (sprite != no_sprite)
        d.sprite(sprite, pose.frame, x, y + height / 2 - lift, pose.xscale, pose.yscale, pose.angle,
                 blend, 1);
    sc_draw_weapon(*this);
    game().ghost_pose = pose;
}

void actor::on_destroy()
{
    // His step will not run again, so the damage particles get their last update here, even if he
    // is hidden.
    sc_particle_damage_math(*this);
}

} // namespace qx3
