#pragma once
// Stand-ins for routines of combat, presentation and the interface that the bodies (and the
// buttons, for sound) call but that are built elsewhere: each keeps its real name and arguments and
// does the least the bodies rely on, and writes its name to the game's hook log so tests can see
// the calls, until its real routine takes its place.

#include "world/anim_records.h"
#include "world/entity.h"

#include <initializer_list>
#include <string_view>

namespace qx3 {

// Writes a stand-in's name to the hook log when a test asks for it.
void hook_note(Game& g, std::string_view name);

// Damage: the one way to hurt a body. An `infinite` amount kills outright; a finite one does
// nothing while the body's `damage_shield` lasts, else takes the shield first, then health;
// at 0 health the attacker is kept in `killer` and the death dispatch runs. Nothing is hurt
// once the level is won, and a body dies once.
void sc_target_damage(Entity& target, double amount, Kind attacker);
void sc_target_crash(Entity& self);
void sc_regeneration(Entity& self);

// Weapons and shooting.
void sc_weapon_param(Entity& self, int weapon);
void sc_weapon_actor(Entity& self);
void sc_shoot(Entity& self);
void sc_draw_weapon(Entity& self);

// Sound: one of the named sounds, positioned at the instance when asked.
void sc_sound(Instance& self, std::initializer_list<std::string_view> sounds,
              bool positional = false);

// Blood marks on walls and splashes of the hero.
void sc_mark_static_math(Entity& self, int side);
void sc_mark_dinamic_math(Entity& self, int side, Entity& wall);
void sc_mark_actor(Entity& self);
// The blood marks a moving wall or a box carries, drawn over it.
void sc_mark_dinamic_draw(Entity& self);

// Animation records.
void sc_anim_actor_frame_set(Entity& self);
void sc_anim_ground_frame_set(Entity& self);
void sc_anim_fly_frame_set(Entity& self);
void sc_anim_actor_angle_set(Entity& self);
void sc_anim_actor_finish_set(Entity& self);
void sc_anim_worm_set(Entity& self);
void sc_anim_jelly_set(Entity& self, double amp, double add);
void sc_anim_actor_angle(Entity& self);
void sc_anim_actor_finish(Entity& self);
void sc_anim_actor_frame(Entity& self);
void sc_anim_worm(Entity& self, double vspeed_now, double vspeed_before);

// The health bar over a body.
void sc_draw_bar_set(Entity& self, double x, double y, double w, double h);

// Skills, effects and particles.
void sc_art_speed(Entity& self, int command);
// A running skill's phases (`cmd_start`, `cmd_update`, `cmd_stop`) on the hero; the log names
// the phase.
void sc_art_skill_math(int command, Entity& target);
void sc_particle_damage(Entity& self, bool on);
void sc_particle_damage_math(Entity& self);
void sc_particle_aura(Entity& self);
void sc_shader_damage(Entity& self);

// The effect object of that name (debris of a brick, links of a chain, the flash of a
// pickup) at the body's place, in its look.
void effect_create(Entity& self, std::string_view effect);

// Respawn points and portals.
void sc_respawn_actor_math(Entity& self);
void sc_portal_math(Entity& self);

// One exhaust particle of the jetpack at a point, in a hue from 0 to 128.
void jetpack_exhaust_particle(Entity& self, double x, double y, double hue);
// The hero's pose handed to the speedrun ghost's recorder.
void controller_replay_pose(Entity& self, const GhostPose& pose);

} // namespace qx3
