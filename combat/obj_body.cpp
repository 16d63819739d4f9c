/*
 * Throws a corpse upward, spins it at a random rate either way and destroys it once it has faded
 * out.
 */
#include "combat/obj_body.h"

#include "presentation/effects.h"

namespace qx3 {
namespace {

constexpr double throw_speed = 16, fall = 0.5, fade = 0.01, spin_max = 4;

} // namespace

void obj_body::on_create()
{
    // The rise ends after 16 / 0.5 = 32 steps; the fade from full opacity takes about 100.
    vspeed = -throw_speed;
    gravity = fall;
    angle_add = spin_max * game().random.range(-1, 1);
    frame_speed = 0;
    sc_shader_damage_set(*this);
    shader_damage = shader_damage_def;
}

void obj_body::on_step()
{
    angle += angle_add;
    const bool paused = game().pause;
    // Zeroed during a pause so that it does not keep adding to vspeed.
    gravity = paused ? 0 : fall;
    if (!paused)
        alpha = std::max(0.0, alpha - fade);
    sc_shader_damage_math(*this, 0);
    if (alpha <= 0)
        world().destroy(*this);
}

void obj_body::on_draw()
{
    sc_shader_damage(*this);
    draw_self();
}

} // namespace qx3
