#include "level/camera_preview.h"

#include "core/hook_log.h"
#include "level/controller_game.h"
#include "ui/screen.h"
#include "world/pause.h"

namespace qx3 {

void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer)
{
    if (!kind)
        return;
    hook_note(g, "sc_camera_preview " + kind.name());
    controller_game* c = sc_controller_game(g);
    if (c && g.count(kind) > 0)
        c->timer[static_cast<size_t>(timer)] = pan + hold;
}

void sc_camera_postview(Game& g)
{
    hook_note(g, "sc_camera_postview");
    sc_pause(g, false);
    sc_ui_show(g, screen_control);
}

} // namespace qx3
