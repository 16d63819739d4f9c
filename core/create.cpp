/*
 * Creates instances of kinds known only at run time, giving null for an empty kind, and reads
 * sprite sizes.
 */
#include "core/create.h"

namespace qx3 {

Instance* instance_create(Game& g, double x, double y, Kind kind)
{
    if (!kind)
        return nullptr;
    return &g.create(kind, x, y, sc_depth_config(kind));
}

int sc_sw(const Game& g, SpriteId sprite)
{
    return g.sprites[sprite].width;
}

int sc_sh(const Game& g, SpriteId sprite)
{
    return g.sprites[sprite].height;
}

} // namespace qx3
