#include "combat/shoot.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_shoot(Entity& self)
{
    hook_note(self.game(), "sc_shoot");
}

void sc_draw_weapon(Entity& self)
{
    hook_note(self.game(), "sc_draw_weapon");
}

void sc_shoot_product(Entity& self)
{
    hook_note(self.game(), "sc_shoot_product");
}

} // namespace qx3
