#pragma once
// The kinds of other corners of the game that the level controller counts and walks, found
// by their names, so a level without them, or a game that does not build them, has none.

#include "core/game.h"
#include "world/entity_setup.h"

namespace qx3 {

inline Kind kind_enemy()
{
    return kind_named("enemy");
}
inline Kind kind_boss_ground()
{
    return kind_named("boss_ground");
}
inline Kind kind_boss_fly()
{
    return kind_named("boss_fly");
}

// Whether the level holds an instance of a kind that may not be part of the game.
inline bool sc_level_has(const Game& g, Kind kind)
{
    return kind && g.count(kind) > 0;
}

} // namespace qx3
