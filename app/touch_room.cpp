#include "app/touch_room.h"

#include "core/create.h"
#include "core/game.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

void build_controls(Game& g)
{
    g.ui_tag = screen_control;
    ui_instance_create<control_left>(g, 0, 0);
    ui_instance_create<control_right>(g, 0, 0);
    ui_instance_create<control_map>(g, 0, 0);
    ui_instance_create<control_jump>(g, 0, 0);
    sc_resize_controls(g);
    sc_ui_show(g, screen_control);
}

} // namespace

void add_touch_room(Game& g)
{
    RoomData r;
    r.name = touch_room;
    Layer sky;
    sky.name = "color";
    sky.depth = 999;
    sky.type = LayerType::background;
    sky.background.has_color = true;
    sky.background.color = 0x806040;
    r.layers.push_back(sky);
    Layer top;
    top.name = "instances";
    r.layers.push_back(top);
    g.add_room(std::move(r));
    room_code::add(touch_room, [](World& w) { build_controls(static_cast<Game&>(w)); });
}

} // namespace qx3
