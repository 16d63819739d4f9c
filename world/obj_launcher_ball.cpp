/*
 * Throws lava balls on a timer that each throw sets again. A throw picks speed, direction and size
 * at random, and leaves `angle` at the direction thrown for the drawing, while `aim` keeps the
 * placed angle so that the spread does not wander. The drawing reads the same timer to start its
 * squash.
 */
#include "world/obj_launcher_ball.h"

#include "engine/maths.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/obj_lava_ball.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr int timer_throw = 0;

} // namespace

void obj_launcher_ball::place(const ValueReader& values)
{
    values.read("_reload", _reload);
    values.read("_delay", _delay);
    values.read("_direction_add", _direction_add);
    values.read("_speed_0", _speed[0]);
    values.read("_speed_1", _speed[1]);
    values.read("_size_0", _size[0]);
    values.read("_size_1", _size[1]);
    values.read("_visible", _visible);
}

void obj_launcher_ball::on_create()
{
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_launcher_ball");
    frame_speed = 0;
    visible = _visible;
    target = kind_of<obj_lava_ball>();
    aim = angle;
    // With a reload of 120 and a delay of 30 the first ball comes after 150 steps, the later ones
    // after 120.
    timer[timer_throw] = _reload + _delay;
}

void obj_launcher_ball::on_timer(int n)
{
    if (n == timer_throw)
        sc_launcher_ball_throw(*this);
}

void sc_launcher_ball_throw(obj_launcher_ball& self)
{
    Game& g = self.game();
    const double s = g.random.range(self._speed[0], self._speed[1]);
    // An aim of 90 with a spread of 15 gives directions from 75 to 105.
    const double d = self.aim + g.random.range(-1, 1) * self._direction_add;
    const int v = g.random.irange(self._size[0], self._size[1]);
    double reach = 0;
    // The muzzle is the picture's right edge measured from its origin: 64 wide with the origin at
    // 16 gives 48, before scaling.
    if (self.sprite != no_sprite)
        reach = (self.sprite_info().width - self.sprite_info().xorigin) * self.xscale;
    auto& ball =
        g.create(self.target, self.x + lengthdir_x(reach, d), self.y + lengthdir_y(reach, d))
            .as<Entity>();
    ball._hspeed = s * dcos(d);
    // Y grows downward, so an upward throw needs a negative vertical speed.
    ball._vspeed = -s * dsin(d);
    sc_param_body(ball, v, v, ball.mask);
    sc_sound(g, {"snd_swing_1"}, &self);
    self.timer[timer_throw] = self._reload;
    self.angle = d;
}

void obj_launcher_ball::on_draw()
{
    // The smaller step keeps `anim` from passing 1; from 0.5 it recovers in 20 draws.
    anim += std::min(anim_add, 1 - anim);
    if (timer[timer_throw] == 1)
        anim = anim_start;
    Draw& d = world().draw;
    if (!d.live() || sprite == no_sprite)
        return;
    const double flip = dcos(angle) < 0 ? -1 : 1;
    // Width and height change inversely: at 0.5 the picture is half as long and twice as high. The
    // flip keeps it upright when it faces left.
    d.sprite(sprite, 0, x, y, xscale * anim, flip * yscale / anim, angle);
}

} // namespace qx3
