/*
 * Answers the level's calls to its camera, screens, respawns and effects, mostly by only writing a
 * line to the game's hook log through hook_note. A few also change the game: the preview sets a
 * controller timer, its end unpauses the world and shows the playing screen, a free respawn is
 * counted off, and the hero is created again at the recorded point.
 */
#include "core/level_hooks.h"

#include "core/controller_game.h"
#include "core/create.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/hooks.h"
#include "world/pause.h"

namespace qx3 {

void sc_camera_setup(Game& g)
{
    hook_note(g, "sc_camera_setup");
}

void sc_camera_math(Game& g)
{
    hook_note(g, "sc_camera_math");
}

void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer)
{
    // An empty kind leaves before the note, so it is not logged and its name is not asked for.
    if (!kind)
        return;
    hook_note(g, "sc_camera_preview " + kind.name());
    controller_game* c = sc_controller_game(g);
    // With no controller or no instance of the kind the timer keeps its old value. Otherwise a pan
    // of 30 and a hold of 60 set it to 90. The caller must pass a valid timer index, as it is not
    // checked here.
    if (c && g.count(kind) > 0)
        c->timer[static_cast<size_t>(timer)] = pan + hold;
}

void sc_camera_postview(Game& g)
{
    hook_note(g, "sc_camera_postview");
    sc_pause(g, false);
    sc_ui_show(g, screen_control);
}

void sc_world(Game& g)
{
    hook_note(g, "sc_world");
}

void sc_parallax_set(Game& g, const std::string& /*weather*/)
{
    hook_note(g, "sc_parallax_set");
}

void sc_parallax_math(Game& g)
{
    hook_note(g, "sc_parallax_math");
}

void sc_mark(Game& g, int command)
{
    hook_note(g, "sc_mark " + std::to_string(command));
}

void sc_art_slot(Game& g, int command)
{
    hook_note(g, "sc_art_slot " + std::to_string(command));
}

void sc_art_free_respawn(Game& g)
{
    hook_note(g, "sc_art_free_respawn");
    // The count stops at 0, so a call with none left is logged but does not make it negative.
    if (g.ds_respawn.free > 0)
        g.ds_respawn.free -= 1;
}

std::vector<std::string> sc_weapon_owned(Game& /*g*/)
{
    return {};
}

void sc_weapon_arena(Game& g)
{
    hook_note(g, "sc_weapon_arena");
}

void sc_respawn_zone(Game& g)
{
    hook_note(g, "sc_respawn_zone");
}

void sc_arena_respawn(Game& g, const std::string& name)
{
    hook_note(g, "sc_arena_respawn " + name);
}

void sc_team_random(Game& g)
{
    hook_note(g, "sc_team_random");
}

void sc_respawn_team(Game& g)
{
    hook_note(g, "sc_respawn_team");
}

void sc_respawn_actor(Game& g)
{
    hook_note(g, "sc_respawn_actor");
    const RespawnRecord& r = g.ds_respawn;
    // Without a recorded point the call is logged and nothing else changes: the screen and the
    // crash flag stay as they are.
    if (!r.respawn)
        return;
    sc_ui_show(g, screen_control);
    // Lowered before the actor is created, so whatever runs during its creation already reads
    // crash as false.
    g.crash = false;
    instance_create<actor>(g, r.x, r.y);
}

void sc_ui_crash(Game& g)
{
    hook_note(g, "sc_ui_crash");
}

void sc_ui_finish(Game& g)
{
    hook_note(g, "sc_ui_finish");
}

void st_ui_fight_pic_create(Game& g, double /*x*/, double /*y*/)
{
    // The create routines log their name without the "_create" ending, and a check of the log has
    // to look for that shorter form.
    hook_note(g, "st_ui_fight_pic");
}

void controller_intro_create(Game& g)
{
    hook_note(g, "controller_intro");
}

bool sc_intro_win(Game& /*g*/)
{
    return false;
}

void particle_cinema_create(Game& g)
{
    hook_note(g, "particle_cinema");
}

void sc_cinema_close(Game& g)
{
    hook_note(g, "sc_cinema_close");
}

void particle_finish_arrow_create(Game& g, double /*x*/, double /*y*/)
{
    hook_note(g, "particle_finish_arrow");
}

void particle_actor_finish_create(Game& g, double /*x*/, double /*y*/, const std::string& hero,
                                  const std::string& /*skin*/, double /*scale*/)
{
    hook_note(g, "particle_actor_finish " + hero);
}

void particle_finish_arrow_destroy(Game& g)
{
    hook_note(g, "particle_finish_arrow_destroy");
}

void sc_money_bank(Game& g)
{
    hook_note(g, "sc_money_bank");
}

void sc_sound_play(Game& g, std::string_view sound)
{
    hook_note(g, "sc_sound " + std::string(sound));
}

// This and the two draw routines after it write nothing to the hook log, so their calls cannot be
// seen there.
void sc_draw_bar_controller(Game& /*g*/) {}

void sc_draw_cursor(Instance& /*hero*/) {}

void sc_draw_finish_count(Game& /*g*/, double /*x*/, double /*y*/, double /*alpha*/) {}

} // namespace qx3
