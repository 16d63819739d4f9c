// Collision queries. The grid narrows each query to nearby instances; the exact test is
// always made against the instance's box as it stands now.

#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx3 {
namespace {

bool by_creation(const Instance* a, const Instance* b)
{
    return a->id() < b->id();
}

// Whether the segment passes through the inside of the box (a graze along an edge does not).
bool segment_crosses(const Box& b, double x1, double y1, double x2, double y2)
{
    // A segment of no length is tested as a point, with the same half-open edges as at_point().
    if (x1 == x2 && y1 == y2)
        return x1 >= b.left && x1 < b.right && y1 >= b.top && y1 < b.bottom;
    // t0 to t1 is the stretch of the segment inside the box, cut down by the left, right, top and
    // bottom sides in turn. For a box from 0 to 10 both ways and a segment from (-10, 5) to (10,
    // 5), the left side raises t0 to 0.5 and t1 stays 1, so it crosses.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this side; lying on it or beyond it rules out the
            // inside.
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // Strict, so touching a corner is no crossing: from (-5, 5) to (5, -5) that same box gives 0.5
    // for both.
    return t0 < t1;
}

bool circle_touches(const Box& b, double cx, double cy, double r)
{
    // The point of the box nearest the centre, which is the centre itself when it lies inside.
    // With the right edge at 10, a centre 3 beyond it and a radius of 3, 9 < 9 fails: touching is
    // not enough.
    const double nx = std::clamp(cx, b.left, b.right);
    const double ny = std::clamp(cy, b.top, b.bottom);
    const double dx = cx - nx, dy = cy - ny;
    return dx * dx + dy * dy < r * r;
}

// The first made of the nearby instances of `kind` that `hit` accepts; a query that wants
// one answer builds no list and sorts nothing.
template <class F>
Instance* first_made(const std::vector<Instance*>& near, Kind kind, Id exclude, F&& hit)
{
    Instance* best = nullptr;
    // Candidates may come in any order, since the lowest id wins. The exact test goes last and is
    // skipped for those that could not win.
    for (Instance* i : near)
        if (i->alive() && i->id() != exclude && (!best || i->id() < best->id()) &&
            i->kind().is(kind) && hit(*i))
            best = i;
    return best;
}

} // namespace

const std::vector<Instance*>& World::nearby(const Box& area)
{
    // One buffer serves every query, so the returned list lasts only until the next call. Handlers
    // that may ask queries of their own must run over a copy, such as the one query() makes.
    scratch_.clear();
    grid_.candidates(area, scratch_);
    return scratch_;
}

std::vector<Instance*> World::query(const Box& area, Kind kind, Id exclude)
{
    std::vector<Instance*> out;
    for (Instance* i : nearby(area))
        if (i->alive() && i->id() != exclude && i->kind().is(kind))
            out.push_back(i);
    std::sort(out.begin(), out.end(), by_creation);
    return out;
}

std::vector<Instance*> World::meetings(const Instance& self, double x, double y, Kind kind)
{
    // The box is taken as if `self` stood at (x, y), so a move can be tried without making it.
    const Box b = self.box_at(x, y);
    std::vector<Instance*> out;
    for (Instance* i : query(b, kind, self.id()))
        if (i->box().overlaps(b))
            out.push_back(i);
    return out;
}

Instance* World::meeting(const Instance& self, double x, double y, Kind kind)
{
    const Box b = self.box_at(x, y);
    return first_made(nearby(b), kind, self.id(), [&](Instance& i) { return i.box().overlaps(b); });
}

Instance* World::at_point(double x, double y, Kind kind)
{
    return first_made(nearby({x, y, x, y}), kind, none, [&](Instance& i) {
        const Box b = i.box();
        // Half-open edges keep neighbours from sharing a point: of boxes spanning 0 to 10 and 10
        // to 20, x = 10 belongs to the second.
        return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
    });
}

std::vector<Instance*> World::all_in_rect(const Box& area, Kind kind, Id exclude)
{
    std::vector<Instance*> out;
    for (Instance* i : query(area, kind, exclude))
        if (i->box().overlaps(area))
            out.push_back(i);
    return out;
}

Instance* World::in_rect(const Box& area, Kind kind, Id exclude)
{
    return first_made(nearby(area), kind, exclude,
                      [&](Instance& i) { return i.box().overlaps(area); });
}

bool World::segment_hits(const Instance& inst, double x1, double y1, double x2, double y2) const
{
    return inst.has_box() && segment_crosses(inst.box(), x1, y1, x2, y2);
}

Instance* World::on_segment(double x1, double y1, double x2, double y2, Kind kind, Id exclude)
{
    return first_made(nearby(box_between(x1, y1, x2, y2)), kind, exclude,
                      [&](Instance& i) { return segment_crosses(i.box(), x1, y1, x2, y2); });
}

Instance* World::in_circle(double cx, double cy, double r, Kind kind, Id exclude)
{
    // The grid is searched by the square around the circle; the exact test then drops what lies
    // only in its corners.
    return first_made(nearby({cx - r, cy - r, cx + r, cy + r}), kind, exclude,
                      [&](Instance& i) { return circle_touches(i.box(), cx, cy, r); });
}

Instance* World::nearest(double x, double y, Kind kind, Id exclude) const
{
    Instance* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (Instance* i : all(kind)) {
        if (i->id() == exclude)
            continue;
        // Measured to the instance's position, not its box, and over the whole kind without the
        // grid, so instances without a box count too. At equal distance the earlier made one
        // stays, because a later one must be strictly closer.
        const double d = std::hypot(i->x - x, i->y - y);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

} // namespace qx3
