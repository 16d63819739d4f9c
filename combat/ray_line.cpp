/*
 * Keeps and draws the strands of a ray, driven by commands from its bullet. Setting empties the
 * lists and lays the first points, updating lays them between the bullet and its ray end, and
 * drawing builds strips from those points and fades the whole ray. Drawing lays no points itself,
 * so updates must come before it for the ray to follow its ends.
 */
#include "combat/ray_line.h"

#include "combat/bullet.h"
#include "engine/maths.h"

#include <algorithm>

namespace qx3 {
namespace {

void set(obj_bullet& self)
{
    for (RayStrand& s : self.ray.strands) {
        s.x.clear();
        s.y.clear();
        s.jitter_x.clear();
        s.jitter_y.clear();
        // A zero countdown makes the next update draw a jitter, which it needs because the lists
        // are now empty.
        s.countdown = 0;
    }
}

void update(obj_bullet& self)
{
    RayLine& ray = self.ray;
    Random& r = self.game().random;
    // Two points at least, so the division by n - 1 below is never by zero.
    const int n = std::max(ray.size, 2);
    for (RayStrand& s : ray.strands) {
        s.countdown = std::max(0, s.countdown - 1);
        s.x.clear();
        s.y.clear();
        if (s.countdown == 0) {
            // With a keep of 3 the countdown goes 3, 2, 1, 0, so every third update draws anew. In
            // between, ray.size must not grow, as the lists hold one entry per point.
            s.countdown = s.keep;
            s.jitter_x.clear();
            s.jitter_y.clear();
            for (int k = 0; k < n; ++k) {
                s.jitter_x.push_back(r.irange(-s.random, s.random));
                s.jitter_y.push_back(r.irange(-s.random, s.random));
            }
        }
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / (n - 1);
            const auto at = static_cast<size_t>(k);
            s.x.push_back(lerp(self.x, self.ray_x, t) + s.jitter_x[at]);
            s.y.push_back(lerp(self.y, self.ray_y, t) + s.jitter_y[at]);
        }
    }
}

void draw_strand(obj_bullet& self, const RayStrand& s)
{
    const RayLine& ray = self.ray;
    const double nx = lengthdir_x(s.width, self.direction() + 90);
    const double ny = lengthdir_y(s.width, self.direction() + 90);
    const size_t n = s.x.size();
    // With 8 points and a share of 0.2 this is 1 / 7 / 0.2, about 0.71: the first point is clear,
    // the second 0.71, the rest full.
    const double rise = n > 1 && ray.alpha_lenth > 0 ? 1.0 / (n - 1) / ray.alpha_lenth : 1;
    std::vector<Vertex> strip;
    strip.reserve(2 * n);
    for (size_t k = 0; k < n; ++k) {
        const double a = ray.alpha * std::min(1.0, rise * k);
        strip.push_back({s.x[k] + nx, s.y[k] + ny, s.color, a});
        strip.push_back({s.x[k] - nx, s.y[k] - ny, s.color, a});
    }
    self.world().draw.triangle_strip(strip);
}

void draw(obj_bullet& self)
{
    if (self.world().draw.live())
        for (const RayStrand& s : self.ray.strands)
            draw_strand(self, s);
    if (self.game().pause)
        return;
    RayLine& ray = self.ray;
    // Stopping at exactly 0 makes the equality test below reliable. The fade also runs when
    // nothing is drawn, so the ray's life doesn't depend on live drawing.
    ray.alpha = std::max(0.0, ray.alpha - ray.alpha_add);
    if (ray.alpha == 0)
        self.world().destroy(self);
}

} // namespace

void sc_polygon_line(obj_bullet& self, int command)
{
    switch (command) {
    case cmd_set:
        set(self);
        update(self);
        return;
    case cmd_update:
        update(self);
        return;
    case cmd_draw:
        draw(self);
        return;
    case cmd_clear:
        set(self);
        return;
    default:
        return;
    }
}

} // namespace qx3
