#include "engine/camera.h"

#include "engine/world.h"

#include <algorithm>

namespace qx3 {
namespace {

// How far the view's edge at `start` (showing `size`) moves to keep `target` at least
// `border` inside it, limited to `speed` a step.
double chase(double start, double size, double target, double border, double speed)
{
    border = std::min(border, size / 2);
    double move = 0;
    if (target - start < border)
        move = target - border - start;
    else if (start + size - target < border)
        move = target + border - (start + size);
    if (speed >= 0)
        move = std::clamp(move, -speed, speed);
    return start + move;
}

// A view larger than the room sits at the room's left or top edge.
double keep_inside(double start, double size, double room)
{
    return std::max(0.0, std::min(start, room - size));
}

} // namespace

void follow_view(World& world)
{
    View& v = world.view;
    const Instance* target = v.follow != none ? world.find(v.follow) : nullptr;
    if (!target && v.follow_kind)
        target = world.first(v.follow_kind);
    if (!target)
        return;
    v.x = keep_inside(chase(v.x, v.width, target->x, v.border_x, v.speed_x), v.width,
                      world.room_width());
    v.y = keep_inside(chase(v.y, v.height, target->y, v.border_y, v.speed_y), v.height,
                      world.room_height());
}

void view_hold_centred(World& world, Kind kind)
{
    View& v = world.view;
    const Display& d = world.display;
    if (d.gui_width > 0 && d.gui_height > 0) {
        v.port_width = d.gui_width;
        v.port_height = d.gui_height;
    }
    v.width = v.port_width;
    v.height = v.port_height;
    v.angle = 0;
    v.follow = none;
    v.follow_kind = kind;
    v.border_x = v.width / 2;
    v.border_y = v.height / 2;
    v.speed_x = v.speed_y = -1;
    follow_view(world);
}

} // namespace qx3
