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

void sc_drop_meat(Entity& self)
{
    hook_note(self.game(), "sc_drop_meat");
}

void sc_drop_body(Entity& self)
{
    hook_note(self.game(), "sc_drop_body");
}

void sc_cap(Entity& self)
{
    hook_note(self.game(), "sc_cap");
}

void sc_drop_weapon(Entity& self)
{
    hook_note(self.game(), "sc_drop_weapon");
}

void sc_kill_drop(Entity& self)
{
    hook_note(self.game(), "sc_kill_drop");
}

void sc_drop_money(Entity& self)
{
    hook_note(self.game(), "sc_drop_money");
}

} // namespace qx3
