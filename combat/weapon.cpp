#include "combat/weapon.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_weapon_param(Entity& self, int /*weapon*/)
{
    hook_note(self.game(), "sc_weapon_param");
}

void sc_weapon_actor(Entity& self)
{
    hook_note(self.game(), "sc_weapon_actor");
}

std::vector<std::string> sc_weapon_owned(Game& /*g*/)
{
    return {};
}

void sc_weapon_arena(Game& g)
{
    hook_note(g, "sc_weapon_arena");
}

} // namespace qx3
