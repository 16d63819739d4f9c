// The hero's movement: his six input flags, the contacts the last wall collision left and
// what touched him in the last step become his own speeds, stage by stage in a fixed order.
// Every constant is a field, since the speed skill rescales them.

#include "world/hero_movement.h"
#include "core/kind_names.h"

#include "engine/maths.h"
#include "presentation/sound.h"
#include "world/entity_setup.h"
#include "world/obj_wall.h"

#include <cmath>

namespace qx3 {
namespace {

// Compares with a tolerance of one millionth of b, or a flat 1e-6 when b is below 1 in size.
// Speeds built from repeated fractions seldom land exactly on their target, so an exact test could
// miss it.
bool nearly(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b));
}

void swing_sound(actor& self)
{
    sc_sound(self.game(), {"snd_swing_1", "snd_swing_2", "snd_swing_3"});
}

// Runs first, so the later stages see this step's counts. The contacts and _wall it reads are
// still those of the step before, because cling updates _wall only later.
void timers(actor& self)
{
    // The wait before a take-off runs only while jump is held on the floor. Letting go or leaving
    // the floor refills it, so take_off needs an unbroken hold.
    if (self._control_jump && self._bottom)
        count_down(self._keep_floor);
    else
        self._keep_floor = self.keep_floor;
    if (self._top)
        count_down(self._keep_top);
    else
        self._keep_top = self.keep_top;
    if (self._jump)
        count_down(self._keep_jump);
    else
        self._keep_jump = 0;
    count_down(self._keep_wall_jump);
    const bool pushing_away =
        (self._control_left && self._right) || (self._control_right && self._left);
    // While he clings, this count stays full until he steers away from the wall. Since steer gives
    // no speed while it is above 0, a brief push away does not peel him off.
    if (!self._wall)
        self._keep_wall = 0;
    else if (pushing_away)
        count_down(self._keep_wall);
    else
        self._keep_wall = self.keep_wall;
    count_down(self._keep_stick_drop);
}

// Ends the rise as soon as jump is released, something is touched above or below, or the count is
// spent; until then each step adds lift. It runs before take_off, so a jump begun this step gets
// its first extra lift in the next.
void rising_jump(actor& self)
{
    if (!self._control_jump || self._bottom || self._keep_jump == 0 || self._jumper || self._top)
        self._jump = false;
    if (self._jump)
        self._vspeed -= self.v_accel;
}

void running_jump_flag(actor& self)
{
    // Clearing comes before take_off, which may set the flag again while his speed is still 0;
    // that new flag then lasts through this step's speed_limit.
    if ((!self._control_jump && !self._control_left && !self._control_right) || self._hspeed == 0)
        self._hspeed_jump = false;
    if (self._control_jump && self._top && self._bottom) {
        self._hspeed_jump = true;
        self.particle_mark_moving = true;
    }
}

bool on_enemy_head(actor& self)
{
    const Kind enemy = named_enemy();
    return self._vspeed > 0 && enemy && self.world().meeting(self, self.x, self.y, enemy);
}

void take_off(actor& self)
{
    if (!self._control_jump || self._top)
        return;
    // The floor demands that the hold count is spent, whereas landing on an enemy's head launches
    // him at once if jump is held.
    if (!((self._bottom && self._keep_floor == 0) || on_enemy_head(self)))
        return;
    if (self._control_left || self._control_right)
        self._hspeed_jump = true;
    self._jump = true;
    self._keep_jump = self.keep_jump;
    // The speed is replaced, not added to, so a fall does not weaken the jump. The sideways part
    // is added and keeps his run.
    self._vspeed = -self.vspeed_jump + self._vspeed_add;
    self._hspeed += self._hspeed_add;
    self.particle_mark_moving = true;
}

// Speed lent by a conveyor becomes his own when he leaves the floor without jump held. A jump
// discards it instead, and because take_off has already run, that includes a jump started this
// step.
void conveyor(actor& self)
{
    if (self._hspeed_conveer != 0 && !self._bottom && !self._control_jump) {
        self._hspeed += self._hspeed_conveer;
        self._hspeed_conveer = 0;
    }
    if (self._jump)
        self._hspeed_conveer = 0;
}

void jetpack(actor& self)
{
    if (!self.skill_jetpack)
        return;
    JetpackRecord& j = self.ds_jetpack;
    // Lighting needs open air and a finished jump rise. The stop test below has fewer conditions,
    // so a side wall or a plain ceiling prevents lighting but does not put out a jetpack already
    // burning.
    if (j.charge > 0 && self._keep_jump == 0 && self._control_jump && !self._top && !self._bottom &&
        !self._wall && !self._jumper)
        j.active = true;
    if (!self._control_jump || j.charge == 0 || self._bottom || self._jumper ||
        (self._top && self._stick_top))
        j.active = false;
    if (j.active) {
        self._vspeed -= self.v_accel_jetpack;
        // A burning step costs 1, so a charge of 30 lasts 30 steps. The floor at 0 lets the exact
        // test for an empty charge above succeed even with fractional amounts. Refilling happens
        // only on the ground.
        j.charge = std::max(0.0, j.charge - 1);
    } else if (self._bottom) {
        j.charge = std::min(j.charge_def, j.charge + j.charge_regen);
    }
}

void double_jump(actor& self)
{
    if (!self.skill_double_jump)
        return;
    // Needs a fresh press, so holding the first jump does not spend the second. The allowance
    // returns on the floor or while clinging to a wall.
    if (self._skill_double_jump && self._control_jump_down && !self._top && !self._bottom &&
        !self._wall && !self.ds_jetpack.active) {
        self._skill_double_jump = false;
        self._jump = true;
        self._keep_jump = self.keep_jump;
        // Taking the smaller value keeps a faster rise. With vspeed_jump 10, a fall of 5 becomes
        // -10 but a rise of -14 stays.
        self._vspeed = std::min(self._vspeed, -self.vspeed_jump);
        swing_sound(self);
    }
    if (self._bottom || self._wall)
        self._skill_double_jump = true;
}

// A landed running jump sheds its extra speed over 30 steps, then ends.
void speed_limit(actor& self)
{
    if (self._hspeed_jump) {
        const double before = self._h_accel;
        const double shed = (self.hspeed_jump - self.hspeed_walk) / 30;
        // In the air with jump released neither case applies, so the cap and acceleration of the
        // previous step carry on until he lands.
        if (self._control_jump) {
            self._hspeed_max = self.hspeed_jump;
            self._h_accel = self.h_accel_jump;
        } else if (self._bottom) {
            self._h_accel = shed;
            self._hspeed_max = self.hspeed_walk;
            // With jump speed 12 and walking speed 6, shed is 0.2 and 30 steps of steering bring
            // him down to 6. Comparing the previous acceleration too means the flag ends only
            // after shedding has already been in force for a step.
            if (nearly(std::abs(self._hspeed), self._hspeed_max) && nearly(before, shed))
                self._hspeed_jump = false;
        }
    } else {
        self._hspeed_max = self.ds_jetpack.active ? self.hspeed_jetpack : self.hspeed_walk;
        self._h_accel = self._bottom ? self.h_accel_floor : self.h_accel_air;
    }
    if (self._stick_top)
        self._hspeed_max = self.hspeed_stick_top;
}

// Steers toward dir (-1 left, 1 right): brakes a motion the other way, else speeds up.
void steer(actor& self, double dir)
{
    if (self._hspeed * dir < 0) {
        // Slickness weakens the brake: with h_brake_floor 0.8, a slick of 0 keeps 0.8 of the
        // speed, 0.5 keeps 0.9 and 1 keeps all of it. In the air braking waits for
        // _keep_wall_jump, so holding toward the wall does not cancel the leap away from it.
        if (self._bottom)
            self._hspeed *= 1 - (1 - self._h_slick) * (1 - self.h_brake_floor);
        else if (self._keep_wall_jump == 0)
            self._hspeed *= self.h_brake_air;
        // Multiplying alone would only approach zero, so a remainder under 1 is dropped and the
        // next step can speed up the new way.
        if (std::abs(self._hspeed) < 1)
            self._hspeed = 0;
        return;
    }
    if (self._keep_wall != 0)
        return;
    // Speed measured along dir, so one formula serves both sides. Above the cap he loses one
    // acceleration per step instead of being cut to it: at -9 going left, with cap 6 and
    // acceleration 0.5, he goes to -8.5.
    const double along = self._hspeed * dir;
    if (along <= self._hspeed_max)
        self._hspeed = dir * std::min(along + self._h_accel, self._hspeed_max);
    else
        self._hspeed = dir * (along - self._h_accel);
}

void steering(actor& self)
{
    if (self._control_left && !self._left)
        steer(self, -1);
    if (self._control_right && !self._right)
        steer(self, 1);
    // Friction applies only with no direction held, and a jumper's throw is left undamped for its
    // step.
    if (self._control_left || self._control_right || self._jumper)
        return;
    if (self._bottom) {
        self._hspeed *= 1 - (1 - self._h_slick) * (1 - self.h_brake_floor_control_no);
        if (std::abs(self._hspeed) < 1)
            self._hspeed = 0;
    } else {
        self._hspeed *= self.h_brake_air_control_no;
    }
}

// He clings when a side wall reaches his middle while he is off the ground.
void cling(actor& self)
{
    // The probe lies 1 px outside his side and spans the middle quarter of his height. A 48 by 48
    // body is probed 25 px from its centre, from 6 px above to 6 px below, so touching a wall with
    // only head or feet does not count.
    const double dx = self.width / 2 + 1, dy = self.height / 2 * 0.25;
    const Kind walls = kind_of<obj_wall>();
    World& w = self.world();
    const bool reach =
        (self._left && w.on_segment(self.x - dx, self.y - dy, self.x - dx, self.y + dy, walls)) ||
        (self._right && w.on_segment(self.x + dx, self.y - dy, self.x + dx, self.y + dy, walls));
    const bool before = self._wall;
    self._wall = (self._left || self._right) && !self._bottom && !self._jumper && reach;
    if (self._wall && !before)
        sc_sound(self.game(),
                 {"snd_walk_1", "snd_walk_2", "snd_walk_3", "snd_walk_4", "snd_walk_5"});
}

// A hop over a ledge: past the upper corner of a clung wall, or off a floor edge beside one.
bool ledge_hop(actor& self)
{
    const double dx = self.width / 2 + 1, dy = self.height / 2 + 1;
    const Kind walls = kind_of<obj_wall>();
    World& w = self.world();
    bool hop = false;
    // A climb already rising at jump speed or more is left alone, since the hop would slow it.
    if (self._wall && (std::abs(self._vspeed) < self.vspeed_jump || self._vspeed > 0)) {
        if (self._left && self._control_left && !w.at_point(self.x - dx, self.y - dy, walls))
            hop = true;
        if (self._right && self._control_right && !w.at_point(self.x + dx, self.y - dy, walls))
            hop = true;
    }
    // Here he stands on a floor with a wall at his side, but nothing lies under his centre, so
    // only an edge holds him up.
    if ((self._left || self._right) && self._bottom && !w.at_point(self.x, self.y + dy, walls))
        hop = true;
    if (hop)
        self._vspeed = -self.vspeed_jump;
    return hop;
}

// Picks this step's gravity, and also stops his slide when jump is held on a wall that is not
// slick. It must follow cling and ledge_hop, whose results it uses.
double gravity_now(actor& self, bool hop)
{
    double g = self.gravity_air;
    if (!hop && self._wall && self._vspeed >= 0) {
        g = self.gravity_wall;
        if (!self._v_slick && self._control_jump) {
            self._vspeed = 0;
            g = 0;
        }
    }
    // Support, thrust or a rise cancels gravity. A plain ceiling does so only until _keep_top runs
    // out, after which he falls away from it.
    if (self._bottom || self._jumper || self._jump || self.ds_jetpack.active ||
        (self._stick_top && self._keep_stick_drop == 0) || (self._top && self._keep_top != 0) ||
        hop)
        g = 0;
    return g;
}

void sticky_ceiling(actor& self)
{
    if (!self._stick_top || self._keep_stick_drop != 0)
        return;
    // An upward speed of at least 1 keeps him pressed to the ceiling. A fresh jump press starts
    // the drop count, and while that runs neither this hold nor the ceiling's relief from gravity
    // applies.
    self._vspeed = std::min(-1.0, self._vspeed);
    self._hspeed *= self.h_brake_stick_top;
    if (self._control_jump_down)
        self._keep_stick_drop = self.keep_stick_drop;
}

// The jump off a clung wall: away from it (1), or, with one-wall climbing, up the same wall
// (2), by the chosen climb scheme; the sign is the direction he leaves in.
int wall_jump_code(const actor& self)
{
    int code = 0;
    if (self._control_jump && self._right && self._control_left)
        code = -1;
    if (self._control_jump && self._left && self._control_right)
        code = 1;
    const SettingTable& set = self.game().ds_setting;
    if (set.one_wall && set.control_cfg == climb_hold_direction) {
        if (self._control_jump_down && self._right && self._control_right)
            code = -2;
        if (self._control_jump_down && self._left && self._control_left)
            code = 2;
    }
    if (set.one_wall && set.control_cfg == climb_hold_jump) {
        if (self._control_jump && self._right && self._control_right_down)
            code = -2;
        if (self._control_jump && self._left && self._control_left_down)
            code = 2;
    }
    if (self._left && self._right)
        code = 0;
    return code;
}

void wall_jump(actor& self)
{
    if (!self._wall || self._bottom)
        return;
    const int code = wall_jump_code(self);
    if (code == 0)
        return;
    self._jump = true;
    self._hspeed_jump = true;
    self._keep_jump = self.keep_jump;
    self._keep_wall_jump = self.keep_wall_jump;
    const double v = -self.vspeed_jump + self._vspeed_add;
    // The bound is the speed a full jump would build up to. With vspeed_jump 10, keep_jump 5,
    // v_accel 1 and nothing added, it is -15: rising at -8 he is set to -10 and goes on rising,
    // while at -16 he keeps his speed and the extra lift is cancelled.
    if (self._vspeed > v - self.keep_jump * self.v_accel) {
        self._vspeed = v;
    } else {
        self._keep_jump = 0;
        self._jump = false;
    }
    const double away = std::abs(code) == 1 ? self.hspeed_from_wall : self.hspeed_at_wall;
    self._hspeed = away * sign(code) + self._hspeed_add;
    self.particle_mark_moving = true;
    swing_sound(self);
}

// Hard limits clamp at once, while the wall and jetpack limits pull the speed back gradually and
// never past the limit. With gravity_wall 0.5 and vspeed_wall 4, sliding at 8 becomes 8.5 and then
// 7.5.
void integrate(actor& self, double g)
{
    const bool firing = self.ds_jetpack.active;
    self._vspeed += g;
    self._hspeed = std::clamp(self._hspeed, -self.hspeed_max, self.hspeed_max);
    if (firing && std::abs(self._hspeed) > self.hspeed_jetpack)
        self._hspeed -= sign(self._hspeed) *
                        std::min(self._h_accel / 5, std::abs(self._hspeed) - self.hspeed_jetpack);
    self._vspeed = std::clamp(self._vspeed, -self.vspeed_max, self.vspeed_max);
    if (self._wall && self._vspeed > self.vspeed_wall)
        self._vspeed -= std::min(2 * self.gravity_wall, self._vspeed - self.vspeed_wall);
    if (firing && self._vspeed < -self.vspeed_jetpack)
        self._vspeed += std::min(self.gravity_air, -self.vspeed_jetpack - self._vspeed);
}

} // namespace

// Changes speeds and state but not his position. Stages pass results through his fields, so moving
// one changes which step's values the others read.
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
    // These marks hold for one step. Whatever sets them must do so again before the next call, or
    // the effect ends.
    self._jumper = false;
    self._stick_top = false;
    self._vspeed_add = 0;
    self._hspeed_add = 0;
}

} // namespace qx3
