// The wall collision. There are no slopes: every wall is an axis-aligned box, and a body
// is a box centred on its position. The look-ups probe a pixel beyond the body, so a body
// at rest against a wall still finds it.

#include "world/wall_collision.h"

#include "combat/damage.h"
#include "engine/maths.h"
#include "presentation/blood_marks.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/obj_trap.h"
#include "world/obj_wall_box.h"
#include "world/obj_wall_brick.h"
#include "world/obj_wall_chain.h"
#include "world/obj_wall_conveer.h"
#include "world/obj_wall_dinamic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qx3 {
namespace {

// -1 toward the left or top, 1 toward the right or bottom.
double toward(int side)
{
    return side == side_left || side == side_top ? -1 : 1;
}

bool horizontal(int side)
{
    return side == side_left || side == side_right;
}

// The body's contact flag for a wall on its left or right.
bool& side_contact(Entity& self, int side)
{
    return side == side_left ? self._left : self._right;
}

// The hero's touch sets a brick crumbling.
void start_crumbling(obj_wall& brick)
{
    brick.as<obj_wall_brick>().active = true;
}

// The wall's edge that faces a body touching it on that side of the body.
double facing_edge(const obj_wall& w, int side)
{
    switch (side) {
    case side_left:
        return wall_right(w);
    case side_right:
        return wall_left(w);
    case side_top:
        return wall_bottom(w);
    default:
        return wall_top(w);
    }
}

// The body's own edge on that side.
double body_edge(const Entity& self, int side)
{
    switch (side) {
    case side_left:
        return self.x - self.width / 2;
    case side_right:
        return self.x + self.width / 2;
    case side_top:
        return self.y - self.height / 2;
    default:
        return self.y + self.height / 2;
    }
}

double wall_speed(const obj_wall& w, int side)
{
    return horizontal(side) ? w._hspeed : w._vspeed;
}

// A wall of a moving family, within 48 px on that side, whose facing edge the body reaches
// in this step with both moving; a wall moving away from a body standing still counts as
// still.
obj_wall* moving_wall(Entity& self, double speed, int side, Kind family)
{
    const double dir = toward(side);
    const double dx = horizontal(side) ? 48 * dir : 0;
    const double dy = horizontal(side) ? 0 : 48 * dir;
    for (Instance* i : self.world().meetings(self, self.x + dx, self.y + dy, family)) {
        auto& w = i->as<obj_wall>();
        double ws = wall_speed(w, side);
        if (speed == 0 && ws * dir > 0)
            ws = 0;
        const double reach = body_edge(self, side) + speed;
        const double edge = facing_edge(w, side) + ws;
        if (dir < 0 ? reach <= edge : reach >= edge)
            return &w;
    }
    return nullptr;
}

// Whether the moving wall's facing edge, moved by its speed, lies nearer to the body than
// the static wall's.
bool moving_nearer(const obj_wall& fixed, const obj_wall& moving, int side)
{
    const double s = facing_edge(fixed, side);
    const double m = facing_edge(moving, side) + wall_speed(moving, side);
    return toward(side) < 0 ? s < m : s > m;
}

bool is_static_kind(int kind)
{
    return kind == kind_static || kind == kind_box || kind == kind_conveer || kind == kind_brick;
}

// A body other than the hero hitting a wall keeps a share of its speed, reversed; the hit
// sounds even when too little is left to bounce.
void bounce(Entity& self, double& speed)
{
    if (speed == 0)
        return;
    speed = -speed * self.bounce;
    if (std::abs(speed) < 1)
        speed = 0;
    sc_sound(self.game(), {self.sound_bounce}, &self);
}

void stop_or_bounce(Entity& self, bool hero, double& speed)
{
    if (hero)
        speed = 0;
    else
        bounce(self, speed);
}

// Blood marks where the body touched the wall; a box leaves none.
void marks(Entity& self, obj_wall& wall, int kind, int side)
{
    if (self.is<obj_wall_box>())
        return;
    if (kind == kind_box || kind == kind_dinamic)
        sc_mark_dinamic_math(self, side, wall);
    else
        sc_mark_static_math(self, side);
}

// The hero lands: a blood splash when he came down with speed.
void land(Entity& self, bool hero)
{
    if (!hero) {
        bounce(self, self._vspeed);
        return;
    }
    if (self._vspeed != 0)
        self.particle_mark_moving = true;
    self._vspeed = 0;
}

struct Carry {
    double hx = 0, hy = 0;
};

// A sideways carry into a wall already touched is dropped; one that would run into a
// static wall is dropped and leaves the body flush against that wall.
void stop_carry_at_walls(Entity& self, Carry& c)
{
    if ((self._left && c.hx < 0) || (self._right && c.hx > 0))
        c.hx = 0;
    if (c.hx == 0)
        return;
    const int side = c.hx < 0 ? side_left : side_right;
    obj_wall* w = sc_collision_wall_static(self, c.hx + self._hspeed, side);
    if (!w)
        return;
    c.hx = 0;
    self._hspeed = 0;
    sc_collision_wall_center(self, *w, side);
    side_contact(self, side) = true;
}

// A static, box, conveyor or brick wall on the left or right.
void side_static(Entity& self, obj_wall& w, int kind, int side, bool hero)
{
    const double dir = toward(side);
    const bool rising_toward = self._vspeed < 0 && self._hspeed * dir > 0;
    const double boost = rising_toward ? std::abs(self._hspeed) * self.vh_speed_static : 0;
    stop_or_bounce(self, hero, self._hspeed);
    side_contact(self, side) = true;
    self._v_slick = w.v_slick;
    sc_collision_wall_center(self, w, side);
    marks(self, w, kind, side);
    const Kind fixed = kind_of<obj_wall_static>();
    if (self.world().meeting(self, self.x + 2 * dir, self.y - 144, fixed))
        self._vspeed -= boost;
    if (hero && kind == kind_brick)
        start_crumbling(w);
}

// A moving wall on the left or right: it boosts a climb, carries, drags and pushes.
void side_moving(Entity& self, obj_wall& w, int side, bool hero, bool touched_before, Carry& c)
{
    const double dir = toward(side);
    if (self._vspeed < 0 && self._hspeed * dir > 0)
        self._vspeed -= std::abs(self._hspeed) * self.vh_speed_dinamic;
    stop_or_bounce(self, hero, self._hspeed);
    side_contact(self, side) = true;
    self._v_slick = w.v_slick;
    c.hx = w._hspeed;
    c.hy = w._vspeed;
    sc_collision_wall_center(self, w, side);
    marks(self, w, kind_dinamic, side);
    const bool away = c.hx * dir > 0;
    const bool pushing = c.hx * dir < 0;
    if (hero) {
        const bool holding_toward = side == side_left ? self._control_left : self._control_right;
        if (away && !holding_toward && self._bottom)
            c.hx = 0;
        if (pushing && !self._control_jump && !holding_toward && !touched_before) {
            self._hspeed = c.hx;
            c.hx = 0;
        }
        if (self._bottom && !self._control_jump)
            c.hy = 0;
        self._hspeed_add = c.hx;
        self._vspeed_add = c.hy;
        return;
    }
    if (self.stick && self._bottom && away)
        c.hx = 0;
    if (!self.stick) {
        self._hspeed += side == side_left ? std::max(c.hx, 0.0) : std::min(c.hx, 0.0);
        c.hx = 0;
        c.hy = 0;
    }
}

void side(Entity& self, int side, bool hero, bool touched_before, Carry& c)
{
    side_contact(self, side) = false;
    obj_wall* w = sc_collision_wall_id(self, side, self._hspeed);
    if (!w)
        return;
    const int kind = sc_collision_wall_type(w);
    if (is_static_kind(kind))
        side_static(self, *w, kind, side, hero);
    else
        side_moving(self, *w, side, hero, touched_before, c);
}

void top(Entity& self, bool hero, Carry& c)
{
    self._top = false;
    obj_wall* w = sc_collision_wall_id(self, side_top, self._vspeed + c.hy);
    if (!w)
        return;
    const int kind = sc_collision_wall_type(w);
    self._vspeed = 0;
    self._top = true;
    if (is_static_kind(kind)) {
        c.hy = 0;
        sc_collision_wall_center(self, *w, side_top);
        if (kind == kind_box)
            self._vspeed = w->_vspeed;
        marks(self, *w, kind, side_top);
        if (hero && kind == kind_brick && (!self._bottom || self._control_jump))
            start_crumbling(*w);
        return;
    }
    c.hx = w->_hspeed;
    c.hy = w->_vspeed;
    sc_collision_wall_center(self, *w, side_top);
    marks(self, *w, kind, side_top);
    if (c.hy > 0 && (hero || !self.stick)) {
        self._vspeed = c.hy;
        c.hy = 0;
    }
    if (!hero && !self.stick)
        c.hx = 0;
    stop_carry_at_walls(self, c);
}

// A conveyor underfoot carries the body along unless a wall stops it on that side; the
// hero keeps the belt's speed for leaving it, unless he steers.
void conveyor(Entity& self, const obj_wall_conveer& belt, bool hero, Carry& c)
{
    double h = belt.conveer;
    if (hero) {
        if (self._control_left || self._control_right)
            h = 0;
        self._hspeed_conveer = h;
        self._hspeed_add = h;
    }
    if ((h < 0 && !self._left) || (h > 0 && !self._right))
        c.hx += h;
}

obj_wall* bottom(Entity& self, bool hero, Carry& c)
{
    self._bottom = false;
    obj_wall* w = sc_collision_wall_id(self, side_bottom, self._vspeed + c.hy);
    if (!w)
        return nullptr;
    const int kind = sc_collision_wall_type(w);
    land(self, hero);
    self._bottom = true;
    self._h_slick = w->h_slick;
    if (is_static_kind(kind)) {
        c.hy = 0;
        sc_collision_wall_center(self, *w, side_bottom);
        if (kind == kind_box)
            self._vspeed = w->_vspeed;
        if (kind == kind_conveer)
            conveyor(self, w->as<obj_wall_conveer>(), hero, c);
        marks(self, *w, kind, side_bottom);
        if (hero && kind == kind_brick)
            start_crumbling(*w);
        return w;
    }
    c.hx = w->_hspeed;
    c.hy = w->_vspeed;
    sc_collision_wall_center(self, *w, side_bottom);
    marks(self, *w, kind, side_bottom);
    if (hero && !self._control_left && !self._control_right && w->_hspeed != 0)
        self._hspeed = 0;
    stop_carry_at_walls(self, c);
    if (hero) {
        self._hspeed_add = c.hx;
        self._vspeed_add = std::min(c.hy, 0.0);
    } else if (self._vspeed < 0) {
        self._vspeed += c.hy;
        c.hy = 0;
    }
    return w;
}

// No respawn point is taken while the hero stands on a floor that moves or goes away.
void unsafe_floor(actor& hero, const obj_wall* floor)
{
    if (!floor)
        return;
    const int kind = sc_collision_wall_type(floor);
    if (kind == kind_dinamic || kind == kind_box || kind == kind_conveer || kind == kind_brick ||
        floor->is<obj_wall_chain>())
        hero._respawn_timer = 0;
}

} // namespace

int sc_collision_wall_type(const obj_wall* wall)
{
    if (!wall)
        return none;
    if (wall->is<obj_wall_conveer>())
        return kind_conveer;
    if (wall->is<obj_wall_brick>())
        return kind_brick;
    if (wall->is<obj_wall_box>())
        return kind_box;
    if (wall->is<obj_wall_dinamic>())
        return kind_dinamic;
    if (wall->is<obj_wall_static>())
        return kind_static;
    return none;
}

namespace {

void place_flush(Entity& self, const obj_wall& wall, int side)
{
    switch (side) {
    case side_left:
        self.x = wall_right(wall) + self.width / 2;
        break;
    case side_right:
        self.x = wall_left(wall) - self.width / 2;
        break;
    case side_top:
        self.y = wall_bottom(wall) + self.height / 2;
        break;
    default:
        self.y = wall_top(wall) - self.height / 2;
        break;
    }
}

// Rounding can leave a body placed flush a hair inside a wall whose edge is not a whole
// pixel, and the next precheck would take it for caught; it moves out, a representable
// place at a time, until the two boxes only touch.
void step_clear(Entity& self, const obj_wall& wall, int side)
{
    constexpr double far = 1e300;
    const Box w = wall.box();
    for (int n = 0; n < 16 && self.box().overlaps(w); ++n) {
        double& along = horizontal(side) ? self.x : self.y;
        along = std::nextafter(along, toward(side) < 0 ? far : -far);
    }
}

} // namespace

void sc_collision_wall_center(Entity& self, const obj_wall& wall, int side)
{
    place_flush(self, wall, side);
    step_clear(self, wall, side);
}

int sc_collision_wall_precheck(Entity& self)
{
    std::vector<Id> handled;
    const Kind walls = kind_of<obj_wall>();
    while (Instance* found = self.world().meeting(self, self.x, self.y, walls)) {
        if (std::find(handled.begin(), handled.end(), found->id()) != handled.end())
            return cmd_stop;
        handled.push_back(found->id());
        const auto& w = found->as<obj_wall>();
        const double cx = (wall_left(w) + wall_right(w)) / 2;
        const double cy = (wall_top(w) + wall_bottom(w)) / 2;
        const double d = std::atan2(w.height, w.width) * 180 / pi;
        const double a = point_direction(cx, cy, self.x, self.y);
        int side = side_left; // against its right face
        if (a >= d && a <= 180 - d)
            side = side_bottom; // on its top
        else if (a > 180 - d && a < 180 + d)
            side = side_right; // against its left face
        else if (a >= 180 + d && a <= 360 - d)
            side = side_top; // under it
        sc_collision_wall_center(self, w, side);
    }
    return 0;
}

obj_wall* sc_collision_wall_static(Entity& self, double speed, int side)
{
    const double dir = toward(side);
    if (speed * dir < 0)
        return nullptr;
    const double reach = speed + dir;
    const double dx = horizontal(side) ? reach : 0;
    const double dy = horizontal(side) ? 0 : reach;
    Instance* w = self.world().meeting(self, self.x + dx, self.y + dy, kind_of<obj_wall_static>());
    return w ? &w->as<obj_wall>() : nullptr;
}

obj_wall* sc_collision_wall_dinamic(Entity& self, double speed, int side)
{
    return moving_wall(self, speed, side, kind_of<obj_wall_dinamic>());
}

obj_wall* sc_collision_wall_box(Entity& self, double speed, int side)
{
    return moving_wall(self, speed, side, kind_of<obj_wall_box>());
}

obj_wall* sc_collision_wall_id(Entity& self, int side, double speed)
{
    obj_wall* fixed = sc_collision_wall_static(self, speed, side);
    if (!self.game().collision_dinamic_wall || !(self.is<actor>() || self._dinamic_zone))
        return fixed;
    obj_wall* moving = sc_collision_wall_dinamic(self, speed, side);
    if (fixed && moving)
        return moving_nearer(*fixed, *moving, side) ? moving : fixed;
    if (fixed || moving)
        return fixed ? fixed : moving;
    return sc_collision_wall_box(self, speed, side);
}

void sc_collision_dinamic_zone(Entity& self, bool zone_active)
{
    self._dinamic_zone = true;
    if (zone_active)
        self._dinamic_active = true;
}

void sc_collision_wall(Entity& self)
{
    if (sc_collision_wall_precheck(self) == cmd_stop) {
        sc_target_damage(self, infinite, kind_of<obj_trap>());
        if (self._health > 0) {
            self.hspeed = 0;
            self.vspeed = 0;
        }
        return;
    }
    const bool hero = self.is<actor>();
    const bool left_before = self._left, right_before = self._right;
    Carry c;
    side(self, side_left, hero, left_before, c);
    side(self, side_right, hero, right_before, c);
    top(self, hero, c);
    obj_wall* floor = bottom(self, hero, c);
    if (hero)
        unsafe_floor(self.as<actor>(), floor);
    self.x += c.hx;
    self.y += c.hy;
    self.hspeed = self._hspeed;
    self.vspeed = self._vspeed;
}

} // namespace qx3
