#include "app/touch_room.h"

#include "core/game.h"
#include "engine/camera.h"
#include "engine/color_layer.h"
#include "ui/playing_screen.h"
#include "world/actor.h"
#include "world/obj_wall.h"

namespace qx3 {
namespace {

Placement& put(RoomData& r, Kind kind, double x, double y)
{
    Placement p;
    p.kind = kind;
    p.kind_name = kind.name();
    p.layer = "instances";
    p.x = x;
    p.y = y;
    r.placements.push_back(p);
    return r.placements.back();
}

void wall(RoomData& r, double x, double y, double w, double h)
{
    Placement& p = put(r, kind_of<obj_wall_static>(), x, y);
    p.width = w;
    p.height = h;
}

// The room has no level controller, so it builds the playing screen's controls and its
// plain view on the hero itself.
const bool touch_room_code = room_code::add(touch_room, [](World& w) {
    sc_playing_screen_ensure(static_cast<Game&>(w));
    view_hold_centred(w, kind_of<actor>());
});

} // namespace

void add_touch_room(Game& g)
{
    RoomData r;
    r.name = touch_room;
    r.layers.push_back(color_layer(0x806040));
    Layer top;
    top.name = "instances";
    r.layers.push_back(top);
    wall(r, 0, 624, 1280, 96);
    wall(r, 0, 0, 48, 624);
    wall(r, 1232, 0, 48, 624);
    wall(r, 480, 480, 320, 48);
    put(r, kind_of<actor>(), 240, 560);
    g.add_room(std::move(r));
}

} // namespace qx3
