/*
 * Empty bodies for the core's calls: a caller runs straight on, with its tables and services left
 * as they were.
 */
#include "core/outside_calls.h"

namespace qx3 {

void sc_art_config(Game&) {}
void sc_weapon_config(Game&) {}
void sc_bot_config(Game&) {}
void sc_respawn_config(Game&) {}
void sc_particle_config(Game&) {}
void sc_team_config(Game&) {}
void sc_secret_config(Game&) {}
void sc_locale_config(Game&) {}
void sc_particle_system_math(Game&, int) {}
void sc_post_leaderboard(Game&) {}

} // namespace qx3
