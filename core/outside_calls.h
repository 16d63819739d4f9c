#pragma once
// Stand-ins for routines the core calls that are built elsewhere: the table builders of art,
// weapons, bots, respawns, particles, teams, secrets and texts, each in its place in the boot
// order, and the particle and leaderboard services. Each keeps its real name and arguments
// and does nothing until its real routine takes its place.

namespace qx3 {

class Game;

void sc_art_config(Game& g);
void sc_weapon_config(Game& g);
void sc_bot_config(Game& g);
void sc_respawn_config(Game& g);
void sc_particle_config(Game& g);
void sc_team_config(Game& g);
void sc_secret_config(Game& g);
void sc_locale_config(Game& g);
// Clears (cmd_clear) or destroys (infinite) every particle system.
void sc_particle_system_math(Game& g, int command);
// Submits the stored records to the leaderboards.
void sc_post_leaderboard(Game& g);

} // namespace qx3
