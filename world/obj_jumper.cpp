/*
 * Reacts to bodies touching a jumper in two separate ways. The picture and sound run on timers set
 * at contact, with pressed() as the step the pad replaces by its own squash; the body's speed is
 * changed at once by sc_collision_jumper, at most once while its `_jumper` flag is set.
 */
#include "world/obj_jumper.h"

#include "presentation/sound.h"
#include "world/actor.h"
#include "world/gadgets.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr int timer_release = 0, timer_press = 1, timer_sound = 2;
constexpr int release_steps = 8;
// The pad's drips: a chance in 100 each step, and their colour.
constexpr int pad_drip_chance = 10;
constexpr Color pad_drip_color = 11597052;

} // namespace

void obj_jumper::on_create()
{
    Game& g = game();
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_" + kind().name());
    frame_speed = 0;
    scale = g.random.range(0.8, 1.6);
    angle = g.random.irange(-7, 7);
}

std::vector<Kind> obj_jumper::collision_kinds() const
{
    return gadget_bodies();
}

void obj_jumper::on_collision(Instance& other, Kind /*with*/)
{
    if (!gadget_moves(other))
        return;
    timer[timer_press] = 1;
    if (other.is<actor>())
        timer[timer_sound] = 1;
    if (!game().pause)
        sc_collision_jumper(other.as<Entity>(), *this);
}

void obj_jumper::pressed()
{
    // Jumps to the last frame, from which on_timer steps back one frame every 8 steps: with 3
    // frames the picture is at rest after 16.
    frame = std::max(0, sprite_info().frames - 1);
    timer[timer_release] = release_steps;
}

void obj_jumper::on_timer(int n)
{
    if (sprite == no_sprite)
        return;
    if (n == timer_press)
        pressed();
    if (n == timer_release && frame > 0) {
        frame -= 1;
        timer[timer_release] = release_steps;
    }
    // Contact can last many steps, so a sound still playing is not started again.
    if (n == timer_sound && !game().audio.playing(game().audio.sounds.find(sound)))
        sc_sound(game(), {sound}, this);
}

void obj_jumper::on_draw()
{
    Draw& d = world().draw;
    if (d.live() && sprite != no_sprite)
        d.sprite(sprite, frame, x, y, scale, 1, angle);
}

void obj_jumper_pad::on_create()
{
    obj_jumper::on_create();
    brake = 0.9;
    sound = "snd_jumper_2";
}

void obj_jumper_pad::on_step()
{
    // Recovers from 0.25 by 0.02 a step, the last one cut short to end on 1, in 38 steps. The
    // width follows the height: about 1.5 at 0.25, and 1 at rest.
    scale_y += std::min(0.02, 1 - scale_y);
    scale_x = -0.67 * scale_y + 1.67;
    if (!game().pause)
        drip();
}

// A drop off its top, somewhere within half its width of its middle.
void obj_jumper_pad::drip()
{
    Game& g = game();
    if (sprite == no_sprite || g.random.irange(0, 99) >= pad_drip_chance)
        return;
    const int range = static_cast<int>(std::abs(sprite_info().width * xscale) / 2);
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_jumper, x + g.random.irange(-range, range),
                     box().top, 1, pad_drip_color);
}

void obj_jumper_pad::on_draw()
{
    Draw& d = world().draw;
    if (d.live() && sprite != no_sprite)
        d.sprite(sprite, 0, x, y, scale_x * xscale, scale_y * yscale, angle);
}

void sc_collision_jumper(Entity& self, const obj_jumper& jumper)
{
    if (self._jumper)
        return;
    self._jumper = true;
    // A falling body loses speed at each contact, 10 becoming 8.8 at a brake of 0.88, until it is
    // no faster than `gravity_air`; then it is thrown up. One already rising is thrown at once.
    if (self._vspeed > self.gravity_air) {
        self._hspeed *= jumper.brake;
        self._vspeed *= jumper.brake;
        return;
    }
    self._vspeed = -self.vspeed_max * jumper.accel;
}

} // namespace qx3
