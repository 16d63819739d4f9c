/*
 * Rebuilds the balance and colour tables from the values declared in their types. The AI's
 * distances are declared as margins, which the balance builder adds up into ranges.
 */
#include "core/balance_config.h"

#include "core/game.h"

#include <utility>

namespace qx3 {

void sc_balance_config(Game& g)
{
    g.ds_health = {};
    g.ds_damage = {};
    g.ds_spawn = {};
    // Starting from the declared margins again keeps a second call from adding them twice.
    g.ds_logic = {};
    auto& d = g.ds_logic.distance;
    // Order matters: sleep builds on the active ranges just widened. A creature gets 160 + 640 =
    // 800 to chase, then 320 + 800 = 1120 to sleep.
    d.active.creature += d.shoot.creature;
    d.active.boss += d.shoot.creature;
    d.sleep.creature += d.active.creature;
    d.sleep.boss += d.active.boss;
    d.sleep.friend_ += d.active.creature;
}

std::optional<Color> ColorTable::find(std::string_view name) const
{
    const std::pair<std::string_view, Color> entries[] = {
        {"actor", actor},     {"team", team},     {"enemy", enemy},   {"trap", trap},
        {"respawn", respawn}, {"rocket", rocket}, {"desert", desert}, {"dragon", dragon},
        {"evening", evening}, {"jungle", jungle}, {"green", green},   {"night", night},
        {"day", day},         {"gray", gray}};
    for (const auto& [key, color] : entries)
        if (key == name)
            return color;
    return std::nullopt;
}

void sc_color_config(Game& g)
{
    g.ds_color = {};
}

} // namespace qx3
