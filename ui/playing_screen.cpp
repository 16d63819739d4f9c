#include "ui/playing_screen.h"

#include "core/controller_game.h"
#include "core/create.h"
#include "core/game.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {

void sc_ui_control(Game& g)
{
    g.ui_tag = screen_control;
    ui_instance_create<control_left>(g, 0, 0);
    ui_instance_create<control_right>(g, 0, 0);
    ui_instance_create<control_map>(g, 0, 0);
    ui_instance_create<control_jump>(g, 0, 0);
    sc_resize_controls(g);
}

void sc_playing_screen_ensure(Game& g)
{
    View& v = g.view;
    v.follow_kind = kind_of<actor>();
    v.border_x = v.width / 2;
    v.border_y = v.height / 2;
    if (g.count(kind_of<control>()) > 0 || g.count(kind_of<controller_game>()) > 0)
        return;
    sc_ui_clear(g, screen_control);
    sc_ui_control(g);
    sc_ui_show(g, screen_control);
}

} // namespace qx3
