#include "combat/death.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_target_crash(Entity& self)
{
    hook_note(self.game(), "sc_target_crash");
}

} // namespace qx3
