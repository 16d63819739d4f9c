/*
 * Reads and writes one flag in the data file; a missing key reads as not rated, and saving only
 * ever sets it.
 */
#include "core/rating.h"

#include "core/game.h"

namespace qx3 {

bool sc_game_rated(Game& g)
{
    return g.ini(g.ds_ini.game).read_bool("game", "rate", false);
}

void sc_game_rated_save(Game& g)
{
    g.ini(g.ds_ini.game).write_bool("game", "rate", true);
}

} // namespace qx3
