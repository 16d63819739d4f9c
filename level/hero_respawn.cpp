#include "level/hero_respawn.h"

#include "core/create.h"
#include "core/hook_log.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {

void sc_respawn_actor(Game& g)
{
    hook_note(g, "sc_respawn_actor");
    const RespawnRecord& r = g.ds_respawn;
    if (!r.respawn)
        return;
    sc_ui_show(g, screen_control);
    g.crash = false;
    instance_create<actor>(g, r.x, r.y);
}

} // namespace qx3
