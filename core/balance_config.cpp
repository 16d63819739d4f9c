#include "core/balance_config.h"

#include "core/game.h"

namespace qx3 {

void sc_balance_config(Game& g)
{
    g.ds_health = {};
    g.ds_damage = {};
    g.ds_spawn = {};
    g.ds_logic = {};
    auto& d = g.ds_logic.distance;
    d.active.creature += d.shoot.creature;
    d.active.boss += d.shoot.creature;
    d.sleep.creature += d.active.creature;
    d.sleep.boss += d.active.boss;
    d.sleep.friend_ += d.active.creature;
}

void sc_color_config(Game& g)
{
    g.ds_color = {};
}

} // namespace qx3
