// Homing rockets and lobbed, sticking grenades.
#include "combat/rocket_grenade.h"

#include "core/hook_log.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_bullet_rocket);
QX3_KIND_TO_COME(obj_bullet_grenade);

// This hook and the three below each pass their own name to hook_note with the bullet's game. They
// change nothing on the bullet itself, so the common set-up stands.
void sc_bullet_param_rocket(obj_bullet& self)
{
    hook_note(self.game(), "sc_bullet_param_rocket");
}

void sc_bullet_param_grenade(obj_bullet& self)
{
    hook_note(self.game(), "sc_bullet_param_grenade");
}

void sc_collision_bullet_rocket(obj_bullet& self)
{
    hook_note(self.game(), "sc_collision_bullet_rocket");
}

void sc_collision_bullet_grenade(obj_bullet& self)
{
    hook_note(self.game(), "sc_collision_bullet_grenade");
}

} // namespace qx3
