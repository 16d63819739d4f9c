// The ray grows by doubling from the caster until it meets the kind, then halves back to
// the first contact. Its far end is clipped to the room along the line; a ray parallel to an
// edge it starts beyond is left unclipped on that axis rather than divided by zero.

#include "world/ray.h"

#include "engine/maths.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

struct Point {
    double x, y;
};

// Moves the far end along the line onto the edge `limit` of one axis when it lies beyond.
void clip_axis(const Point& from, Point& to, bool horizontal, double limit, bool below)
{
    const double v = horizontal ? to.x : to.y;
    if (below ? v >= limit : v <= limit)
        return;
    const double d = horizontal ? to.x - from.x : to.y - from.y;
    if (d == 0)
        return;
    const double t = ((horizontal ? limit - from.x : limit - from.y)) / d;
    to = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

} // namespace

std::array<double, 2> sc_math_ray(Instance& self, Kind kind, double direction)
{
    World& w = self.world();
    const Point from{self.x, self.y};
    const double diagonal = std::hypot(w.room_width(), w.room_height());
    Point far{from.x + lengthdir_x(diagonal, direction), from.y + lengthdir_y(diagonal, direction)};
    clip_axis(from, far, true, 0, true);
    clip_axis(from, far, true, w.room_width(), false);
    clip_axis(from, far, false, 0, true);
    clip_axis(from, far, false, w.room_height(), false);
    const double m = point_distance(from.x, from.y, far.x, far.y);
    const auto hits = [&](double length) {
        return w.on_segment(from.x, from.y, from.x + lengthdir_x(length, direction),
                            from.y + lengthdir_y(length, direction), kind, self.id()) != nullptr;
    };
    double length = 6;
    bool hit = hits(0);
    while (!hit && length != m) {
        length = std::min(2 * length, m);
        hit = hits(length);
    }
    if (!hit)
        return {far.x, far.y};
    length /= 2;
    for (double d = length / 2; d >= 6; d /= 2)
        if (!hits(length + d))
            length += d;
    length += 6;
    return {from.x + lengthdir_x(length, direction), from.y + lengthdir_y(length, direction)};
}

} // namespace qx3
