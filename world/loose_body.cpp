/*
 * Moves loose bodies under gravity, friction and wall contact, and lets the hero push boxes. A
 * step goes through sc_phisics_other, which sets speeds first and then resolves walls, so the
 * contacts read are those of the previous collision. Bodies at rest fall asleep and skip that
 * work; a push or bounce gives speed and wakes them.
 */
#include "world/loose_body.h"

#include "world/actor.h"
#include "world/obj_wall_box.h"
#include "world/wall_collision.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

void wake(Entity& self)
{
    self._collision_sleep = self.collision_sleep;
}

bool touching_any(const Entity& self)
{
    return self._left || self._right || self._top || self._bottom;
}

} // namespace

void sc_phisics_other(Entity& self)
{
    // Motion, a jumper or an active zone refills the sleep count; otherwise it runs down, and at 0
    // the body is neither moved nor collided.
    if (self.speed() != 0 || self._jumper || (self._dinamic_zone && self._dinamic_active))
        wake(self);
    else
        count_down(self._collision_sleep);
    if (self._collision_sleep == 0)
        return;
    sc_moving_other(self);
    sc_collision_wall(self);
    // Cleared once movement has used them, so a lasting influence must mark the body again each
    // step.
    self._jumper = false;
    self._sticker = 0;
    self._dinamic_zone = false;
    self._dinamic_active = false;
}

void sc_moving_other(Entity& self)
{
    self._wall = false;
    if ((self._bottom || self._top) && !self._jumper) {
        self._hspeed *= self.slick;
        if (std::abs(self._hspeed) < 1)
            self._hspeed = 0;
    }
    if ((self._left || self._right) && !self._jumper)
        self._wall = true;
    if (self._sticker != 0) {
        self._hspeed *= self._sticker;
        self._vspeed *= self._sticker;
    }
    double g = self._wall && self._vspeed >= 0 ? self.gravity_wall : self.gravity_air;
    // A sticking body freezes at its first contact on any side, unless a jumper is throwing it.
    if (self.stick && touching_any(self) && !self._jumper) {
        g = 0;
        self._hspeed = 0;
        self._vspeed = 0;
    }
    if (self._sticker != 0 || self._jumper || (self._bottom && self._vspeed == 0))
        g = 0;
    self._vspeed += g;
    self._hspeed = std::clamp(self._hspeed, -self.hspeed_max, self.hspeed_max);
    self._vspeed = std::clamp(self._vspeed, -self.vspeed_max, self.vspeed_max);
    // Eases a fast slide toward vspeed_wall by at most twice the wall gravity, without passing
    // below it.
    if (self._wall && self._vspeed > self.vspeed_wall)
        self._vspeed -= std::min(2 * self.gravity_wall, self._vspeed - self.vspeed_wall);
}

void sc_moving_box(obj_wall_box& self)
{
    auto* hero = self.world().first<actor>();
    if (!hero)
        return;
    const Box him = hero->box();
    const auto touches = [&](double dx, double dy) {
        // Tests the box as if shifted, leaving its real position alone.
        return self.box_at(self.x + dx, self.y + dy).overlaps(him);
    };
    const double top = self.y - self.height / 2, bottom = self.y + self.height / 2;
    int s = 0;
    // The hero's centre must lie between the box's top and bottom. The shift undoes the box's own
    // motion and adds 1 px toward him, so contact holds while the box moves ahead of him.
    if ((hero->_bottom || !self._bottom) && hero->y > top && hero->y < bottom) {
        if (touches(-1 - self._hspeed, 0) && hero->_control_right && !self._right)
            s = 1;
        if (touches(1 - self._hspeed, 0) && hero->_control_left && !self._left)
            s = -1;
    }
    // Standing on the box and pressing against a wall, he drives it the opposite way with his
    // feet.
    if (self._bottom && touches(0, -1)) {
        if (hero->_left && hero->_control_left && !self._right)
            s = 1;
        if (hero->_right && hero->_control_right && !self._left)
            s = -1;
    }
    if (s == 0)
        return;
    self._hspeed = 8 * s;
    // A box on the floor hops at -4 when the spot 96 px ahead is free of walls.
    if (self._bottom &&
        !self.world().meeting(self, self.x + 96 * s, self.y - 1, kind_of<obj_wall>()))
        self._vspeed = -(8 * 0.5);
    wake(self);
}

void sc_moving_box_bounce(obj_wall_box& self, const Instance* other)
{
    int s = 0;
    // Pushes away from the other body, or back into the room when other is null and an edge is
    // crossed. A speed of 6 gives a grounded box a hop of -3.
    if (other)
        s = other->x < self.x ? 1 : -1;
    else if (self.x - self.width / 2 < 0)
        s = 1;
    else if (self.x + self.width / 2 > self.world().room_width())
        s = -1;
    if (s == 0)
        return;
    self._hspeed = s * self.game().random.irange(2, 8);
    if (self._bottom)
        self._vspeed = -std::abs(self._hspeed) * 0.5;
    wake(self);
}

} // namespace qx3
