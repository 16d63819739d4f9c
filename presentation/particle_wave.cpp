/*
 * Grows a ring by a fixed ratio and, after 20 steady steps, fades it out; from alpha 1 it ends on
 * step 45.
 */
#include "presentation/particle_wave.h"

#include "core/game.h"

namespace qx3 {
namespace {

constexpr double growth = 1.015;
constexpr int steady_steps = 20;
constexpr double fade = 0.04;

} // namespace

void particle_wave::on_create()
{
    sprite = game().sprites.find("s_particle_wave");
}

void particle_wave::on_step()
{
    // From half of scale_end, 45 steps reach about 0.98 of it.
    if (xscale < scale_end) {
        xscale *= growth;
        yscale *= growth;
    }
    if (++_life > steady_steps)
        alpha -= fade;
    if (alpha <= 1e-9)
        world().destroy(*this);
}

} // namespace qx3
