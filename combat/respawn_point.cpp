#include "combat/respawn_point.h"

#include "core/hook_log.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_respawn_zone_no);

void sc_respawn_actor_math(Entity& self)
{
    hook_note(self.game(), "sc_respawn_actor_math");
}

void sc_respawn_zone(Game& g)
{
    hook_note(g, "sc_respawn_zone");
}

} // namespace qx3
