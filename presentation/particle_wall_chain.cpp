/*
 * Plays two phases told apart by link: a stretch of the wall's picture, then a flattening link of
 * chain. The factors multiply the wall's own scale at drawing.
 */
#include "presentation/particle_wall_chain.h"

#include "core/game.h"
#include "presentation/particle_fade.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double stretch = 0.025, stretch_max = 1.6;
constexpr double widen = 0.1, widen_max = 2, flatten = 0.05, fade = 0.02;

} // namespace

void particle_wall_chain::on_step()
{
    if (!link) {
        factor_y = std::min(stretch_max, factor_y + stretch);
        // The reciprocal keeps the drawn area constant; the full stretch of 1.6, reached in 24
        // steps, leaves 0.625 of the width.
        factor_x = 1 / factor_y;
        if (factor_y < stretch_max - 1e-9)
            return;
        link = true;
        sprite = game().sprites.find("s_particle_wall_chain");
        frame = 0;
        factor_x = 1;
        factor_y = 0.8;
        return;
    }
    factor_x = std::min(widen_max, factor_x + widen);
    // The link is flat after 16 steps, yet the body stays until its alpha runs out.
    factor_y = std::max(0.0, factor_y - flatten);
    alpha -= fade;
    if (alpha <= 1e-9)
        world().destroy(*this);
}

void particle_wall_chain::on_draw()
{
    draw_about_centre(*this, scale_x * factor_x, scale_y * factor_y);
}

} // namespace qx3
