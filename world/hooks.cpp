/*
 * Applies damage to bodies and records calls to weapon, sound, animation and effect routines by
 * name. Outside damage, the health bar and the portal cooldown, a call leaves the entity unchanged
 * and at most adds a line to the game's log. Damage is the one path with decisions in it: a
 * killing hit goes on to sc_target_crash. Lines stand in call order, so a death is logged after
 * the hit that caused it.
 */
#include "world/hooks.h"

#include <algorithm>

namespace qx3 {

// Without a log this does nothing, so callers need no check. The name is copied into the log,
// which lets callers pass temporary strings.
void hook_note(Game& g, std::string_view name)
{
    if (g.hook_log)
        g.hook_log->emplace_back(name);
}

void sc_target_damage(Entity& target, double amount, Kind attacker)
{
    Game& g = target.game();
    // Logged before any test, so a hit that is refused still leaves its line.
    hook_note(g, "sc_target_damage");
    if (g.win || target._health <= 0)
        return;
    // Tested ahead of damage_shield, which therefore does not stop an infinite hit.
    if (amount >= infinite) {
        target._health = 0;
        target._shield = 0;
    } else {
        if (target.damage_shield > 0)
            return;
        // With shield 30 and health 100, a hit of 50 takes 30 from the shield and 20 from health,
        // leaving 0 and 80. A hit of 20 would leave the shield at 10 and health untouched.
        const double taken = std::min(target._shield, amount);
        target._shield -= taken;
        target._health = std::max(0.0, target._health - (amount - taken));
    }
    if (target._health > 0)
        return;
    // Set before the dispatch so that the death code can read it. Later hits return at the top, so
    // the first killer stays.
    target.killer = attacker;
    sc_target_crash(target);
}

void sc_target_crash(Entity& self)
{
    hook_note(self.game(), "sc_target_crash");
}

void sc_regeneration(Entity& self)
{
    hook_note(self.game(), "sc_regeneration");
}

void sc_weapon_param(Entity& self, int /*weapon*/)
{
    hook_note(self.game(), "sc_weapon_param");
}

void sc_weapon_actor(Entity& self)
{
    hook_note(self.game(), "sc_weapon_actor");
}

void sc_shoot(Entity& self)
{
    hook_note(self.game(), "sc_shoot");
}

void sc_draw_weapon(Entity& self)
{
    hook_note(self.game(), "sc_draw_weapon");
}

void sc_sound(Instance& self, std::initializer_list<std::string_view> sounds, bool /*positional*/)
{
    // Only the first name is examined: an empty list or an empty first name means silence and
    // leaves no log line.
    if (sounds.size() == 0 || sounds.begin()->empty())
        return; // `none` plays nothing
    hook_note(self.game(), "sc_sound");
}

void sc_mark_static_math(Entity& self, int /*side*/)
{
    hook_note(self.game(), "sc_mark_static_math");
}

void sc_mark_dinamic_math(Entity& self, int /*side*/, Entity& /*wall*/)
{
    hook_note(self.game(), "sc_mark_dinamic_math");
}

void sc_mark_actor(Entity& self)
{
    hook_note(self.game(), "sc_mark_actor");
}

void sc_mark_dinamic_draw(Entity& self)
{
    hook_note(self.game(), "sc_mark_dinamic_draw");
}

void sc_anim_actor_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_frame_set");
}

void sc_anim_ground_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_ground_frame_set");
}

void sc_anim_fly_frame_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_fly_frame_set");
}

void sc_anim_actor_angle_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_angle_set");
}

void sc_anim_actor_finish_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_finish_set");
}

void sc_anim_worm_set(Entity& self)
{
    hook_note(self.game(), "sc_anim_worm_set");
}

void sc_anim_jelly_set(Entity& self, double /*amp*/, double /*add*/)
{
    hook_note(self.game(), "sc_anim_jelly_set");
}

void sc_anim_actor_angle(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_angle");
}

void sc_anim_actor_finish(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_finish");
}

void sc_anim_actor_frame(Entity& self)
{
    hook_note(self.game(), "sc_anim_actor_frame");
}

void sc_anim_worm(Entity& self, double /*vspeed_now*/, double /*vspeed_before*/)
{
    hook_note(self.game(), "sc_anim_worm");
}

void sc_draw_bar_set(Entity& self, double x, double y, double w, double h)
{
    self.bar_x = x;
    self.bar_y = y;
    self.bar_width = w;
    self.bar_height = h;
}

void sc_art_speed(Entity& self, int /*command*/)
{
    hook_note(self.game(), "sc_art_speed");
}

void sc_art_skill_math(int command, Entity& target)
{
    // Any command other than start or stop is logged as an update.
    const char* phase = command == cmd_start ? "start" : command == cmd_stop ? "stop" : "update";
    hook_note(target.game(), std::string("sc_art_skill_math ") + phase);
}

void sc_particle_damage(Entity& self, bool /*on*/)
{
    hook_note(self.game(), "sc_particle_damage");
}

void sc_particle_damage_math(Entity& self)
{
    hook_note(self.game(), "sc_particle_damage_math");
}

void sc_particle_aura(Entity& self)
{
    hook_note(self.game(), "sc_particle_aura");
}

void sc_shader_damage(Entity& self)
{
    hook_note(self.game(), "sc_shader_damage");
}

void effect_create(Entity& self, std::string_view effect)
{
    // Logs the effect's own name, not this routine's, so a search of the log must look for the
    // effect.
    hook_note(self.game(), effect);
}

void sc_respawn_actor_math(Entity& self)
{
    hook_note(self.game(), "sc_respawn_actor_math");
}

void sc_portal_math(Entity& self)
{
    count_down(self.portal_timer);
}

void jetpack_exhaust_particle(Entity& self, double /*x*/, double /*y*/, double /*hue*/)
{
    hook_note(self.game(), "jetpack_exhaust_particle");
}

void controller_replay_pose(Entity& self, const GhostPose& /*pose*/)
{
    hook_note(self.game(), "controller_replay_pose");
}

} // namespace qx3
