/*
 * Runs flying debris from set-up to removal. Each on_create stores the fall in both gravity and
 * gravity_own, because on_begin_step rewrites gravity from gravity_own, so a change to gravity
 * alone is soon lost. Blood ends by its size, meat by its timer or by leaving the room.
 */
#include "presentation/particle_debris.h"

#include "core/game.h"
#include "core/particle_table.h"
#include "engine/maths.h"
#include "presentation/particles.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

constexpr int timer_blood_shrink = 0, timer_meat_end = 0;
constexpr int blood_steady_steps = 15;

double turn_rolled(Game& g)
{
    return g.random.range(-15, 15);
}

} // namespace

void falling_piece::on_begin_step()
{
    gravity = game().pause ? 0 : gravity_own;
}

void particle_blood::on_create()
{
    gravity = gravity_own = 0.2;
    timer[timer_blood_shrink] = blood_steady_steps;
}

void particle_blood::on_timer(int n)
{
    if (n == timer_blood_shrink)
        shrinking = true;
}

void particle_blood::on_step()
{
    constexpr double shrink = 0.98, least = 2;
    if (shrinking)
        size *= shrink;
    // The disc is 16 * size across, so a drop goes once it is under two pixels; from size 1 that
    // takes 103 shrinking steps.
    if (16 * size < least)
        world().destroy(*this);
}

void particle_blood::on_draw()
{
    Draw& d = world().draw;
    const Color color_before = d.color;
    d.color = color;
    d.circle(x, y, std::round(8 * size));
    d.color = color_before;
}

void particle_meat::on_create()
{
    Game& g = game();
    const double direction = g.random.irange(30, 150);
    const double r = g.random.range(0, 0.75);
    // The sine favours steep throws: with r at 0.75, 90 degrees gives a speed of 16 and 30 degrees
    // gives 10. With r at 0 the speed is 4 at each angle.
    set_motion(direction, 16 * std::max(0.0, 0.25 + r * dsin(direction)));
    gravity = gravity_own = 0.15;
    timer[timer_meat_end] = life;
    turn = turn_rolled(g);
    angle = g.random.range(0, 360);
    sprite = g.sprites.find("s_particle_meat");
    frame_speed = 0;
    if (sprite != no_sprite)
        frame = g.random.irange(0, sprite_info().frames - 1);
    sc_particle_way_set(*this, g.prt.prt_meat_way, g.prt.prt_sys_meat, 1, 4);
}

void particle_meat::on_timer(int n)
{
    if (n == timer_meat_end)
        world().destroy(*this);
}

void particle_meat::on_step()
{
    sc_particle_way(*this);
}

void particle_meat::on_draw()
{
    constexpr double shrink = 0.997;
    angle += turn;
    if (!game().pause) {
        // The scale field is a floor, so a piece that starts below it jumps up to it here.
        xscale = std::max(scale, xscale * shrink);
        yscale = xscale;
    }
    draw_self();
}

void particle_meat::on_outside_room()
{
    world().destroy(*this);
}

void particle_drop::on_create()
{
    Game& g = game();
    set_motion(g.random.range(0, 360), g.random.range(3, 6));
    gravity = gravity_own = 0.05;
    frame_speed = 0;
    turn = turn_rolled(g);
}

void particle_drop::on_step()
{
    angle += turn;
}

void particle_drop::on_outside_room()
{
    world().destroy(*this);
}

} // namespace qx3
