/*
 * Gives a flash a random frame, angle and size, then fades it in from clear while it shrinks,
 * until timer 0 removes it.
 */
#include "presentation/particle_explosion.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr double brighten = 0.08, alpha_max = 0.8;
constexpr double shrink = 0.99;

} // namespace

void particle_explosion::on_create()
{
    Game& g = game();
    sprite = g.sprites.find("s_particle_explosion");
    frame_speed = 0;
    if (sprite != no_sprite)
        frame = g.random.irange(0, sprite_info().frames - 1);
    angle = g.random.range(0, 360);
    xscale = yscale = g.random.range(0.8, 1.2);
    alpha = 0;
    timer[0] = life;
}

void particle_explosion::on_timer(int n)
{
    if (n == 0)
        world().destroy(*this);
}

void particle_explosion::on_step()
{
    // The cap is reached after about ten steps, half its life; over all 20 steps the scale falls
    // to about 0.82 of its start.
    alpha = std::min(alpha_max, alpha + brighten);
    xscale *= shrink;
    yscale *= shrink;
}

} // namespace qx3
