#pragma once
// Routines of other parts of the game that the core calls: builders, each in its place in
// the boot order, and a few services. Until its part exists each does nothing.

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
