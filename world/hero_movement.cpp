// The hero's movement: his six input flags, the contacts the last wall collision left and
// what touched him in the last step become his own speeds, stage by stage in a fixed order.
// Every constant is a field, since the speed skill rescales them.

#include "world/hero_movement.h"

#include "engine/maths.h"
#include "world/entity_setup.h"
#include "world/hooks.h"
#include "world/obj_wall.h"

#include <cmath>

namespace qx3 {
namespace {

void count_down(int& counter)
{
    counter = std::max(0, counter - 1);
}

bool nearly(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

void swing_sound(actor& s)
{
    sc_sound(s, {"snd_swing_1", "snd_swing_2", "snd_swing_3"});
}

void timers(actor& s)
{
    if (s._control_jump && s._bottom)
        count_down(s._keep_floor);
    else
        s._keep_floor = s.keep_floor;
    if (s._top)
        count_down(s._keep_top);
    else
        s._keep_top = s.keep_top;
    if (s._jump)
        count_down(s._keep_jump);
    else
        s._keep_jump = 0;
    count_down(s._keep_wall_jump);
    const bool pushing_away = (s._control_left && s._right) || (s._control_right && s._left);
    if (!s._wall)
        s._keep_wall = 0;
    else if (pushing_away)
        count_down(s._keep_wall);
    else
        s._keep_wall = s.keep_wall;
    count_down(s._keep_stick_drop);
}

void rising_jump(actor& s)
{
    if (!s._control_jump || s._bottom || s._keep_jump == 0 || s._jumper || s._top)
        s._jump = false;
    if (s._jump)
        s._vspeed -= s.v_accel;
}

void running_jump_flag(actor& s)
{
    if ((!s._control_jump && !s._control_left && !s._control_right) || s._hspeed == 0)
        s._hspeed_jump = false;
    if (s._control_jump && s._top && s._bottom) {
        s._hspeed_jump = true;
        s.particle_mark_moving = true;
    }
}

bool on_enemy_head(actor& s)
{
    const Kind enemy = kind_named("enemy");
    return s._vspeed > 0 && enemy && s.world().meeting(s, s.x, s.y, enemy);
}

void take_off(actor& s)
{
    if (!s._control_jump || s._top)
        return;
    if (!((s._bottom && s._keep_floor == 0) || on_enemy_head(s)))
        return;
    if (s._control_left || s._control_right)
        s._hspeed_jump = true;
    s._jump = true;
    s._keep_jump = s.keep_jump;
    s._vspeed = -s.vspeed_jump + s._vspeed_add;
    s._hspeed += s._hspeed_add;
    s.particle_mark_moving = true;
}

void conveyor(actor& s)
{
    if (s._hspeed_conveer != 0 && !s._bottom && !s._control_jump) {
        s._hspeed += s._hspeed_conveer;
        s._hspeed_conveer = 0;
    }
    if (s._jump)
        s._hspeed_conveer = 0;
}

void jetpack(actor& s)
{
    if (!s.skill_jetpack)
        return;
    JetpackRecord& j = s.ds_jetpack;
    if (j.charge > 0 && s._keep_jump == 0 && s._control_jump && !s._top && !s._bottom && !s._wall &&
        !s._jumper)
        j.active = true;
    if (!s._control_jump || j.charge == 0 || s._bottom || s._jumper || (s._top && s._stick_top))
        j.active = false;
    if (j.active) {
        s._vspeed -= s.v_accel_jetpack;
        j.charge = std::max(0.0, j.charge - 1);
    } else if (s._bottom) {
        j.charge = std::min(j.charge_def, j.charge + j.charge_regen);
    }
}

void double_jump(actor& s)
{
    if (!s.skill_double_jump)
        return;
    if (s._skill_double_jump && s._control_jump_down && !s._top && !s._bottom && !s._wall &&
        !s.ds_jetpack.active) {
        s._skill_double_jump = false;
        s._jump = true;
        s._keep_jump = s.keep_jump;
        s._vspeed = std::min(s._vspeed, -s.vspeed_jump);
        swing_sound(s);
    }
    if (s._bottom || s._wall)
        s._skill_double_jump = true;
}

// A landed running jump sheds its extra speed over 30 steps, then ends.
void speed_limit(actor& s)
{
    if (s._hspeed_jump) {
        const double before = s._h_accel;
        const double shed = (s.hspeed_jump - s.hspeed_walk) / 30;
        if (s._control_jump) {
            s._hspeed_max = s.hspeed_jump;
            s._h_accel = s.h_accel_jump;
        } else if (s._bottom) {
            s._h_accel = shed;
            s._hspeed_max = s.hspeed_walk;
            if (nearly(std::abs(s._hspeed), s._hspeed_max) && nearly(before, shed))
                s._hspeed_jump = false;
        }
    } else {
        s._hspeed_max = s.ds_jetpack.active ? s.hspeed_jetpack : s.hspeed_walk;
        s._h_accel = s._bottom ? s.h_accel_floor : s.h_accel_air;
    }
    if (s._stick_top)
        s._hspeed_max = s.hspeed_stick_top;
}

// Steers toward dir (-1 left, 1 right): brakes a motion the other way, else speeds up.
void steer(actor& s, double dir)
{
    if (s._hspeed * dir < 0) {
        if (s._bottom)
            s._hspeed *= 1 - (1 - s._h_slick) * (1 - s.h_brake_floor);
        else if (s._keep_wall_jump == 0)
            s._hspeed *= s.h_brake_air;
        if (std::abs(s._hspeed) < 1)
            s._hspeed = 0;
        return;
    }
    if (s._keep_wall != 0)
        return;
    const double along = s._hspeed * dir;
    if (along <= s._hspeed_max)
        s._hspeed = dir * std::min(along + s._h_accel, s._hspeed_max);
    else
        s._hspeed = dir * (along - s._h_accel);
}

void steering(actor& s)
{
    if (s._control_left && !s._left)
        steer(s, -1);
    if (s._control_right && !s._right)
        steer(s, 1);
    if (s._control_left || s._control_right || s._jumper)
        return;
    if (s._bottom) {
        s._hspeed *= 1 - (1 - s._h_slick) * (1 - s.h_brake_floor_control_no);
        if (std::abs(s._hspeed) < 1)
            s._hspeed = 0;
    } else {
        s._hspeed *= s.h_brake_air_control_no;
    }
}

// He clings when a side wall reaches his middle while he is off the ground.
void cling(actor& s)
{
    const double dx = s.width / 2 + 1, dy = s.height / 2 * 0.25;
    const Kind walls = kind_of<obj_wall>();
    World& w = s.world();
    const bool reach = (s._left && w.on_segment(s.x - dx, s.y - dy, s.x - dx, s.y + dy, walls)) ||
                       (s._right && w.on_segment(s.x + dx, s.y - dy, s.x + dx, s.y + dy, walls));
    const bool before = s._wall;
    s._wall = (s._left || s._right) && !s._bottom && !s._jumper && reach;
    if (s._wall && !before)
        sc_sound(s, {"snd_walk_1", "snd_walk_2", "snd_walk_3", "snd_walk_4", "snd_walk_5"});
}

// A hop over a ledge: past the upper corner of a clung wall, or off a floor edge beside one.
bool ledge_hop(actor& s)
{
    const double dx = s.width / 2 + 1, dy = s.height / 2 + 1;
    const Kind walls = kind_of<obj_wall>();
    World& w = s.world();
    bool hop = false;
    if (s._wall && (std::abs(s._vspeed) < s.vspeed_jump || s._vspeed > 0)) {
        if (s._left && s._control_left && !w.at_point(s.x - dx, s.y - dy, walls))
            hop = true;
        if (s._right && s._control_right && !w.at_point(s.x + dx, s.y - dy, walls))
            hop = true;
    }
    if ((s._left || s._right) && s._bottom && !w.at_point(s.x, s.y + dy, walls))
        hop = true;
    if (hop)
        s._vspeed = -s.vspeed_jump;
    return hop;
}

double gravity_now(actor& s, bool hop)
{
    double g = s.gravity_air;
    if (!hop && s._wall && s._vspeed >= 0) {
        g = s.gravity_wall;
        if (!s._v_slick && s._control_jump) {
            s._vspeed = 0;
            g = 0;
        }
    }
    if (s._bottom || s._jumper || s._jump || s.ds_jetpack.active ||
        (s._stick_top && s._keep_stick_drop == 0) || (s._top && s._keep_top != 0) || hop)
        g = 0;
    return g;
}

void sticky_ceiling(actor& s)
{
    if (!s._stick_top || s._keep_stick_drop != 0)
        return;
    s._vspeed = std::min(-1.0, s._vspeed);
    s._hspeed *= s.h_brake_stick_top;
    if (s._control_jump_down)
        s._keep_stick_drop = s.keep_stick_drop;
}

// The jump off a clung wall: away from it (1), or, with one-wall climbing, up the same wall
// (2), by the chosen climb scheme; the sign is the direction he leaves in.
int wall_jump_code(const actor& s)
{
    int code = 0;
    if (s._control_jump && s._right && s._control_left)
        code = -1;
    if (s._control_jump && s._left && s._control_right)
        code = 1;
    const SettingTable& set = s.game().ds_setting;
    if (set.one_wall && set.control_cfg == climb_hold_direction) {
        if (s._control_jump_down && s._right && s._control_right)
            code = -2;
        if (s._control_jump_down && s._left && s._control_left)
            code = 2;
    }
    if (set.one_wall && set.control_cfg == climb_hold_jump) {
        if (s._control_jump && s._right && s._control_right_down)
            code = -2;
        if (s._control_jump && s._left && s._control_left_down)
            code = 2;
    }
    if (s._left && s._right)
        code = 0;
    return code;
}

void wall_jump(actor& s)
{
    if (!s._wall || s._bottom)
        return;
    const int code = wall_jump_code(s);
    if (code == 0)
        return;
    s._jump = true;
    s._hspeed_jump = true;
    s._keep_jump = s.keep_jump;
    s._keep_wall_jump = s.keep_wall_jump;
    const double v = -s.vspeed_jump + s._vspeed_add;
    if (s._vspeed > v - s.keep_jump * s.v_accel) {
        s._vspeed = v;
    } else {
        s._keep_jump = 0;
        s._jump = false;
    }
    const double away = std::abs(code) == 1 ? s.hspeed_from_wall : s.hspeed_at_wall;
    s._hspeed = away * sign(code) + s._hspeed_add;
    s.particle_mark_moving = true;
    swing_sound(s);
}

void integrate(actor& s, double g)
{
    const bool firing = s.ds_jetpack.active;
    s._vspeed += g;
    s._hspeed = std::clamp(s._hspeed, -s.hspeed_max, s.hspeed_max);
    if (firing && std::abs(s._hspeed) > s.hspeed_jetpack)
        s._hspeed -=
            sign(s._hspeed) * std::min(s._h_accel / 5, std::abs(s._hspeed) - s.hspeed_jetpack);
    s._vspeed = std::clamp(s._vspeed, -s.vspeed_max, s.vspeed_max);
    if (s._wall && s._vspeed > s.vspeed_wall)
        s._vspeed -= std::min(2 * s.gravity_wall, s._vspeed - s.vspeed_wall);
    if (firing && s._vspeed < -s.vspeed_jetpack)
        s._vspeed += std::min(s.gravity_air, -s.vspeed_jetpack - s._vspeed);
}

} // namespace

void sc_moving_actor(actor& self)
{
    timers(self);
    rising_jump(self);
    running_jump_flag(self);
    take_off(self);
    conveyor(self);
    jetpack(self);
    double_jump(self);
    speed_limit(self);
    steering(self);
    cling(self);
    const bool hop = ledge_hop(self);
    const double g = gravity_now(self, hop);
    sticky_ceiling(self);
    wall_jump(self);
    integrate(self, g);
    self._jumper = false;
    self._stick_top = false;
    self._vspeed_add = 0;
    self._hspeed_add = 0;
}

} // namespace qx3
