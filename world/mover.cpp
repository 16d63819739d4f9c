/*
 * Carries movers back and forth between bounds kept per axis in `reverse`. sc_reverse_set fills
 * those bounds from the markers; after that, each step runs sc_reverse_moving first, which counts
 * down the wait and trims the speed near a bound, and then cmd_step, which adds the speed to the
 * place. sc_motion_dinamic is where speed and direction become `_hspeed` and `_vspeed`, and a
 * wall's zone is switched along with them.
 */
#include "world/mover.h"

#include "engine/maths.h"
#include "world/obj_reverse.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_dinamic.h"
#include "world/obj_wall_zone.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

constexpr size_t low = 0, high = 1;

// Reads the placed speed and direction, not `_vspeed`, so a mover waiting at a bound still counts
// as a vertical one.
bool moves_vertically(const Mover& m)
{
    return m._speed * dsin(m._direction) != 0;
}

bool moves_horizontally(const Mover& m)
{
    return m._speed * dcos(m._direction) != 0;
}

// Of several markers behind the mover the nearest wins: bounds 72 and 200 keep 200.
void keep_low(std::optional<double>& bound, double r)
{
    bound = bound ? std::max(*bound, r) : r;
}

void keep_high(std::optional<double>& bound, double r)
{
    bound = bound ? std::min(*bound, r) : r;
}

// The bounds one marker sets along one axis: `pos` is the mover's place on it, `origin`
// how far its place lies past its near edge, `size` its extent.
void bounds_from(Mover& m, double pos, double origin, double size, double marker_near,
                 double marker_far)
{
    // The place at which the near edge touches the marker's far edge. With origin 24 and size 48,
    // a marker ending at 0 + 48 gives 72, and one starting at 480 gives a high bound of 480 - 48 +
    // 24 = 456. A marker the mover overlaps sets neither.
    const double r_low = marker_far + origin;
    if (pos >= r_low)
        keep_low(m.reverse[low], r_low);
    const double r_high = marker_near - size + origin;
    if (pos <= r_high)
        keep_high(m.reverse[high], r_high);
}

// Moving toward a bound on one axis: land exactly on it, and stop there, waiting to turn
// back when the other bound exists.
void approach(Entity& self, Mover& m, double& pos, double& speed)
{
    if (speed < 0 && m.reverse[low]) {
        const double b = *m.reverse[low];
        // From 100 at speed -8 with a bound at 95 the speed becomes -5, so the coming move ends on
        // 95; the next call finds the mover there and stops it.
        if (pos + speed <= b)
            speed = b - pos;
        if (pos <= b) {
            sc_motion_dinamic(self, cmd_stop);
            pos = b;
            if (m.reverse[high])
                m.alarm_reverse = m.reverse_time;
        }
        return;
    }
    if (speed > 0 && m.reverse[high]) {
        const double b = *m.reverse[high];
        if (pos + speed >= b)
            speed = b - pos;
        if (pos >= b) {
            sc_motion_dinamic(self, cmd_stop);
            pos = b;
            if (m.reverse[low])
                m.alarm_reverse = m.reverse_time;
        }
    }
}

void zone_active(Entity& self, bool on)
{
    auto* wall = dynamic_cast<obj_wall_dinamic*>(&self);
    if (!wall)
        return;
    if (auto* z = static_cast<obj_wall_zone*>(self.world().find(wall->zone)))
        z->_active = on;
}

// A moving wall turns back from a box in its way up or down, and waits while a box rests on
// it when it travels sideways, starting again once the box is gone.
void boxes(obj_wall_dinamic& self)
{
    World& w = self.world();
    const Kind box = kind_of<obj_wall_box>();
    if (self._vspeed != 0 && w.meeting(self, self.x, self.y + self._vspeed, box)) {
        sc_motion_dinamic(self, cmd_reverse);
        return;
    }
    const bool resting = w.meeting(self, self.x, self.y - 1, box) != nullptr;
    if (!moves_vertically(self) && resting) {
        // Drops any wait at a bound and marks the stop as a box's, which is what lets the wall
        // start again below.
        self.alarm_reverse = none;
        sc_motion_dinamic(self, cmd_stop);
        return;
    }
    if (!resting && self.alarm_reverse == none)
        sc_motion_dinamic(self, cmd_start);
}

} // namespace

void Mover::read_mover(const ValueReader& values)
{
    values.read("_index", _index);
    values.read("_speed", _speed);
    values.read("_direction", _direction);
    values.read("reverse_index", reverse_index);
    values.read("reverse_time", reverse_time);
}

Mover* mover_of(Entity& self)
{
    return dynamic_cast<Mover*>(&self);
}

void sc_motion_dinamic(Entity& self, int command)
{
    Mover* m = mover_of(self);
    if (!m)
        return;
    switch (command) {
    case cmd_start:
        self._hspeed = m->_speed * dcos(m->_direction);
        self._vspeed = -m->_speed * dsin(m->_direction);
        zone_active(self, true);
        return;
    case cmd_stop:
        self._hspeed = 0;
        self._vspeed = 0;
        zone_active(self, false);
        return;
    case cmd_reverse:
        // Kept under 360: 270 + 180 = 450 becomes 90.
        m->_direction = std::fmod(m->_direction + 180, 360);
        sc_motion_dinamic(self, cmd_start);
        return;
    case cmd_step:
        self.x += self._hspeed;
        self.y += self._vspeed;
        self.world().moved(self);
        if (auto* wall = dynamic_cast<obj_wall_dinamic*>(&self)) {
            sc_wall_zone(*wall, cmd_step);
            boxes(*wall);
        }
        return;
    default:
        return;
    }
}

void sc_reverse_set(Entity& self)
{
    Mover* m = mover_of(self);
    if (!m)
        return;
    // Old bounds must go first, since keep_low and keep_high only ever tighten what is there.
    m->reverse = {};
    m->alarm_reverse = 0;
    const Box me = self.box();
    const double ox = self.x - me.left, oy = self.y - me.top;
    const double w = me.width(), h = me.height();
    for (Instance* i : self.world().all(m->reverse_name)) {
        const auto& marker = i->as<obj_reverse>();
        if (marker.reverse_index != m->reverse_index)
            continue;
        const Box b = marker.box();
        // Only markers across the mover's lane count; one that merely touches the lane's edge does
        // not.
        if (moves_vertically(*m) && me.left < b.right && me.right > b.left)
            bounds_from(*m, self.y, oy, h, b.top, b.bottom);
        if (moves_horizontally(*m) && me.top < b.bottom && me.bottom > b.top)
            bounds_from(*m, self.x, ox, w, b.left, b.right);
    }
}

void sc_reverse_moving(Entity& self)
{
    Mover* m = mover_of(self);
    if (!m)
        return;
    // Turns back only on reaching exactly 0: a wait of 3 turns on the third call, while an idle 0
    // drops below zero and is then left alone.
    if (m->alarm_reverse >= 0) {
        --m->alarm_reverse;
        if (m->alarm_reverse == 0)
            sc_motion_dinamic(self, cmd_reverse);
    }
    if (moves_vertically(*m))
        approach(self, *m, self.y, self._vspeed);
    if (moves_horizontally(*m))
        approach(self, *m, self.x, self._hspeed);
}

} // namespace qx3
