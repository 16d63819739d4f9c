/*
 * Resets the respawn record to its defaults, then derives one distance from another.
 */
#include "core/respawn_table.h"

#include "core/game.h"

namespace qx3 {

void sc_respawn_config(Game& g)
{
    RespawnRecord& r = g.ds_respawn;
    r = {};
    // With the default distance of 240 this gives 120.
    r.damage_max_distance = r.damage_distance / 2;
}

} // namespace qx3
