#pragma once
// Builders whose tables belong to other parts of the game. Each is called in its place in
// the boot order; until its table exists it builds nothing.

namespace qx3 {

class Game;

void sc_art_config(Game& g);
void sc_weapon_config(Game& g);
void sc_bot_config(Game& g);
void sc_respawn_config(Game& g);
void sc_font_config(Game& g);
void sc_particle_config(Game& g);
void sc_team_config(Game& g);
void sc_money_config(Game& g);
void sc_stats_config(Game& g);
void sc_secret_config(Game& g);
void sc_locale_config(Game& g);
// Clears (cmd_clear) or destroys (infinite) every particle system.
void sc_particle_system_math(Game& g, int command);

} // namespace qx3
