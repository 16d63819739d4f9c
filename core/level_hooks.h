#pragma once
// What the level controller and the finish ask of the camera, the dressing, the blood marks,
// the skills, the respawns, the screens, the sound and the effects, which are built
// elsewhere. Each stand-in keeps its routine's name and arguments, does the least the level
// relies on, and writes its name to the game's hook log so tests can see the calls; each
// gives way to its real routine when that exists.

#include "core/game.h"

#include <string>
#include <string_view>
#include <vector>

namespace qx3 {

// The camera: its set-up, its step, the preview of a kind (the controller's timer `timer`
// fires after the pan and the hold, when an instance of the kind exists) and the end of the
// preview (the view follows the hero, the world runs, the playing screen shows).
void sc_camera_setup(Game& g);
void sc_camera_math(Game& g);
void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer);
void sc_camera_postview(Game& g);

// The level's dressing and its parallax for a theme, and the parallax's end step.
void sc_world(Game& g);
void sc_parallax_set(Game& g, const std::string& weather);
void sc_parallax_math(Game& g);

// The kept blood marks: cmd_set restores them, cmd_save keeps them over a restart.
void sc_mark(Game& g, int command);

// Skills: the stage's skill slots (cmd_set loads or rolls them and shows the start screen,
// cmd_save keeps them for the stage), a free respawn spent.
void sc_art_slot(Game& g, int command);
void sc_art_free_respawn(Game& g);

// Weapons: the keys the player owns, and the arena's weapon pickups armed.
std::vector<std::string> sc_weapon_owned(Game& g);
void sc_weapon_arena(Game& g);

// Respawns: the no-respawn zones, a fighter placed at an arena marker, the teammates drawn
// and brought in, and the hero brought back at the recorded point (nothing without one).
void sc_respawn_zone(Game& g);
void sc_arena_respawn(Game& g, const std::string& name);
void sc_team_random(Game& g);
void sc_respawn_team(Game& g);
void sc_respawn_actor(Game& g);

// Screens built in the level: the death and finish screens, and the fight picture at a
// screen position on the playing screen.
void sc_ui_crash(Game& g);
void sc_ui_finish(Game& g);
void st_ui_fight_pic_create(Game& g, double x, double y);

// The intro's own controller, and whether its intro has been won.
void controller_intro_create(Game& g);
bool sc_intro_win(Game& g);

// Effects: the cinema bars and their closing, an arrow over an open finish, the freed partner of a
// taken finish; every finish arrow removed.
void particle_cinema_create(Game& g);
void sc_cinema_close(Game& g);
void particle_finish_arrow_create(Game& g, double x, double y);
void particle_actor_finish_create(Game& g, double x, double y, const std::string& hero,
                                  const std::string& skin, double scale);
void particle_finish_arrow_destroy(Game& g);

// Money lying in the level, banked at the finish.
void sc_money_bank(Game& g);

// One sound effect, not positional.
void sc_sound_play(Game& g, std::string_view sound);

// The level's bars and the hero's pointer, in the end-of-world pass; the counter in a
// closed finish's message bubble.
void sc_draw_bar_controller(Game& g);
void sc_draw_cursor(Instance& hero);
void sc_draw_finish_count(Game& g, double x, double y, double alpha);

} // namespace qx3
