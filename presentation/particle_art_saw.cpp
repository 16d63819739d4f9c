/*
 * Grows and brightens a ring over 30 steps, then fades it at full size over about 60 more and
 * destroys it.
 */
#include "presentation/particle_art_saw.h"

#include "core/art_table.h"
#include "core/game.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double turn = 10;

} // namespace

void particle_art_saw::on_create()
{
    Game& g = game();
    sprite = g.sprites.find("s_particle_art_saw");
    const double radius = sprite == no_sprite ? 1 : sprite_info().width / 2.0;
    // Scales half the sprite's width to the saw's reach: 64 wide and a reach of 96 give 3.
    scale_end = sc_art_saw(g).distance / radius;
    xscale = yscale = 0;
    alpha = 0;
    angle = g.random.range(0, 360);
}

void particle_art_saw::on_step()
{
    angle += turn;
    if (game().pause)
        return;
    constexpr double rate = 1.0 / open_steps;
    if (++_life <= open_steps) {
        xscale = yscale = std::min(scale_end, xscale + scale_end * rate);
        alpha = std::min(1.0, alpha + rate);
        return;
    }
    alpha -= rate / 2;
    // The small margin absorbs rounding left by the repeated subtraction.
    if (alpha <= 1e-9)
        world().destroy(*this);
}

} // namespace qx3
