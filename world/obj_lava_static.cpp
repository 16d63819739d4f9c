/*
 * Splashes particles where a body touches the strip. A contact stores the toucher's place and arms
 * a short timer, then goes on to the base trap for the damage; the timer moves the stored place
 * onto the strip and emits the burst there.
 */
#include "world/obj_lava_static.h"

#include <algorithm>

namespace qx3 {
namespace {

constexpr int timer_burst = 0;
constexpr int burst_count = 8;

} // namespace

void obj_lava_static::on_create()
{
    obj_trap::on_create();
    if (sprite == no_sprite)
        sprite = game().sprites.find("s_obj_lava_static");
}

void obj_lava_static::on_collision(Instance& other, Kind with)
{
    if (!game().pause) {
        contact_x = other.x;
        contact_y = other.y;
        // Arming the timer again only resets it, so several contacts before it fires give one
        // burst, at the last toucher.
        timer[timer_burst] = 1;
    }
    obj_trap::on_collision(other, with);
}

std::array<double, 2> lava_burst_point(const obj_lava_static& self)
{
    const double length = (self.sprite != no_sprite ? self.sprite_info().width : 0) * self.xscale;
    auto along = [&](double p, double from) {
        // A negative `xscale` makes the length negative, so the ends are sorted first: from 100
        // with length -96 the range is 4 to 100.
        return std::clamp(p, std::min(from, from + length), std::max(from, from + length));
    };
    if (self.angle == 90)
        return {self.contact_x, along(self.contact_y, self.y)};
    if (self.angle == 0)
        return {along(self.contact_x, self.x), self.contact_y};
    return {self.contact_x, self.contact_y};
}

void obj_lava_static::on_timer(int n)
{
    if (n != timer_burst)
        return;
    Game& g = game();
    const auto [bx, by] = lava_burst_point(*this);
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_lava_crash, bx, by, burst_count, c_white);
}

} // namespace qx3
