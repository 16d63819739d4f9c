/*
 * Floats a signed number upward and fades it after a steady spell. The count has to be in place
 * before timer 0 fires, because the size is taken from it there, on top of the random scale from
 * on_create.
 */
#include "presentation/particle_numeric.h"

#include "assets/fonts.h"
#include "core/game.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qx3 {
namespace {

constexpr double rise = 2;
constexpr int steady_steps = 30;
constexpr double fade = 0.02;

} // namespace

void particle_numeric::on_create()
{
    Game& g = game();
    xscale = yscale = g.random.choose({0.9, 1.0, 1.1});
    angle = g.random.irange(-10, 10);
}

// A big number stands out from the small ones of steady fire.
void particle_numeric::on_timer(int n)
{
    if (n != 0)
        return;
    // The sign does not matter: a count of 50 gives 0.9, and 100 or more gives 1.
    const double factor = 0.8 + 0.2 * std::min(1.0, std::abs(count) / 100);
    xscale *= factor;
    yscale *= factor;
}

void particle_numeric::on_step()
{
    y -= rise;
    if (++_life > steady_steps)
        alpha -= fade;
    if (alpha <= 0)
        world().destroy(*this);
}

void particle_numeric::on_draw()
{
    // Only the drawing is skipped; the body still rises, fades and ends as others do.
    if (count == instant_kill)
        return;
    Draw& d = world().draw;
    const Color color_before = d.color;
    const double alpha_before = d.alpha;
    d.font = font_2;
    d.color = color;
    d.alpha = alpha;
    d.halign = align_center;
    d.valign = align_middle;
    // The sign is written apart from the rounded size, so -12.6 shows as -13 and zero shows as +0.
    const std::string text = (count < 0 ? "-" : "+") + std::to_string(std::lround(std::abs(count)));
    d.text(x, y, text, xscale, yscale, angle);
    d.color = color_before;
    d.alpha = alpha_before;
}

void particle_numeric::describe(ValueMap& fields) const
{
    Entity::describe(fields);
    fields["count"] = count;
    fields["color"] = static_cast<double>(color);
}

} // namespace qx3
