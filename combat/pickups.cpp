#include "combat/pickups.h"

#include "core/hook_log.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_item);
QX3_KIND_TO_COME(obj_item_weapon_random);
QX3_KIND_TO_COME(obj_meat);

void sc_money_bank(Game& g)
{
    hook_note(g, "sc_money_bank");
}

void sc_item_name_set(Instance& pickup, const std::string& item_name)
{
    hook_note(pickup.game(), "sc_item_name_set " + item_name);
}

} // namespace qx3
