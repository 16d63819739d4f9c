#include "combat/damage.h"

#include "combat/death.h"
#include "core/hook_log.h"

#include <algorithm>

namespace qx3 {

void sc_target_damage(Entity& target, double amount, Kind attacker)
{
    Game& g = target.game();
    hook_note(g, "sc_target_damage");
    if (g.win || target._health <= 0)
        return;
    if (amount >= infinite) {
        target._health = 0;
        target._shield = 0;
    } else {
        if (target.damage_shield > 0)
            return;
        const double taken = std::min(target._shield, amount);
        target._shield -= taken;
        target._health = std::max(0.0, target._health - (amount - taken));
    }
    if (target._health > 0)
        return;
    target.killer = attacker;
    sc_target_crash(target);
}

void sc_regeneration(Entity& self)
{
    hook_note(self.game(), "sc_regeneration");
}

} // namespace qx3
