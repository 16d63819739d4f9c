#include "combat/boss_avatar.h"

#include <string_view>

namespace qx3 {

std::string sc_boss_avatar(const Game& g)
{
    constexpr std::string_view prefix = "boss_";
    const StageEntry* stage = g.ds_stage.find(g.ds_stage.current);
    const std::string boss = stage ? stage->boss : std::string();
    for (int n = 1; n <= 10; ++n)
        if (boss == std::string(prefix) + std::to_string(n))
            return "s_boss_avatar_" + std::to_string(n);
    return "s_boss_avatar_1";
}

void sc_boss_avatar(Game& g, double x, double y, double scale)
{
    const SpriteId id = g.sprites.find(sc_boss_avatar(g));
    if (id != no_sprite)
        g.draw.sprite(id, 0, x, y, scale, scale, 0, c_white, 1);
}

} // namespace qx3
