#include "core/art_table.h"

namespace qx3 {

void sc_art_config(Game&) {}

SawArt sc_art_saw(const Game&)
{
    return {.damage = 50, .distance = 320, .distance_max = 1};
}

} // namespace qx3
