/*
 * Advances the animation records that entities and interface elements carry, one call a step,
 * after a `_set` routine has put them in their starting state. For bodies, contacts, speed and
 * held keys choose a pose, the pose chooses a frame and facing, and a walker on an 8-frame sheet
 * adds its attack frames on top. The remaining records are mostly small oscillators that move a
 * value towards a bound and turn round there by flipping the sign of their step.
 */
#include "presentation/animation.h"

#include "engine/maths.h"
#include "world/targeting.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Steps of a hundredth add up to a hair off a bound; that close, a wave has reached it.
constexpr double reach = 1e-9;

// Lands exactly on the target once it is within one step, so callers may compare with `==`
// afterwards: 0.995 towards 1 by 0.01 gives 1, not 1.005. The step must not be negative, which is
// why callers pass the size of a signed one.
double approach(double value, double target, double step)
{
    if (std::abs(target - value) <= step + reach)
        return target;
    return value + (target > value ? step : -step);
}

int facing(bool left)
{
    return left ? 1 : -1;
}

// Moving means faster than a twentieth of the top speed: a slide to a stop stands.
bool moving(const Entity& self)
{
    return std::abs(self._hspeed) > 0.05 * self.hspeed_max;
}

bool run_pose(int pose)
{
    return pose == pose_run_left || pose == pose_run_right;
}

bool wall_pose(int pose)
{
    return pose == pose_wall_left || pose == pose_wall_right;
}

// Just off a wall and not moving, he keeps the wall pose until a held key turns him.
int pose_in_air(const Entity& self, int before)
{
    // Speed outranks contact: a body sliding past a wall shows the air pose, and the wall pose
    // needs it nearly still.
    if (moving(self))
        return self._hspeed > 0 ? pose_air_right : pose_air_left;
    if (self._wall)
        return self._left ? pose_wall_left : pose_wall_right;
    if (!wall_pose(before))
        return pose_jump;
    if (self._control_left)
        return pose_air_left;
    if (self._control_right)
        return pose_air_right;
    return before;
}

// Pushing against a wall he runs on the spot.
int pose_on_ground(const Entity& self)
{
    if (moving(self))
        return self._hspeed > 0 ? pose_run_right : pose_run_left;
    if (self._control_left && self._left)
        return pose_run_left;
    if (self._control_right && self._right)
        return pose_run_right;
    return pose_stay;
}

// The frame and facing of the pose just chosen; on a wall he faces away from it.
void show_pose(AnimFrame& f)
{
    PoseFrames& frames = f.frame;
    // The jump and stay poses leave `frame_sign` alone, so he keeps the facing of his last run,
    // air or wall pose.
    switch (f.tga) {
    case pose_run_left:
    case pose_run_right:
        frames.run_index = (frames.run_index + 1) % static_cast<int>(frames.run.size());
        f.skin = frames.run[static_cast<size_t>(frames.run_index)];
        f.frame_sign = facing(f.tga == pose_run_left);
        return;
    case pose_jump:
        f.skin = frames.jump;
        return;
    case pose_air_left:
    case pose_air_right:
        f.skin = frames.air;
        f.frame_sign = facing(f.tga == pose_air_left);
        return;
    case pose_wall_left:
    case pose_wall_right:
        f.skin = frames.wall;
        f.frame_sign = facing(f.tga == pose_wall_right);
        return;
    default:
        f.skin = frames.stay;
        return;
    }
}

int frame_count(const Instance& self)
{
    return self.sprite == no_sprite ? 1 : self.sprite_info().frames;
}

// An 8-frame walker strikes and rests in turns of one or three attack lengths while active;
// made inactive mid-strike it holds the strike until it is active again.
void attack_frames(Entity& self)
{
    AnimFrame& f = self.ds_anim_frame;
    Random& random = self.game().random;
    const int length = f.attack_timer_def;
    // A positive count is a strike and a negative one a rest. Only an active walker counts a
    // strike down, but a rest runs out in any status, and the next strike waits at 0 until he is
    // active. The strike ends only when the count meets 0 exactly, so the length must be positive.
    if (self._status == status_active && f.attack_timer >= 0) {
        if (!f.attack) {
            f.attack = true;
            f.attack_timer = random.choose({length, 3 * length});
        } else if (--f.attack_timer == 0) {
            f.attack = false;
            f.attack_timer = -random.choose({length, 3 * length});
        }
    }
    if (f.attack_timer < 0)
        ++f.attack_timer;
    // The second half of the sheet repeats the poses with the attack: of 8 frames, pose 3 strikes
    // as frame 7.
    f.frame_index = f.skin + (f.attack ? frame_count(self) / 2 : 0);
}

// How hard a body moves vertically, as a share of half its top speed, at most 1.
double vertical_share(double vspeed, double vspeed_max)
{
    // With a top speed of 12, a speed of 3 gives 0.5, and 6 or more gives 1.
    return std::min(2 * std::abs(vspeed) / vspeed_max, 1.0);
}

} // namespace

void sc_anim_actor_frame_set(Entity& self)
{
    self.ds_anim_frame = {};
}

void sc_anim_ground_frame_set(Entity& self)
{
    sc_anim_actor_frame_set(self);
    // Any other sheet keeps the default record, and `sc_anim_ground_frame` then draws its plain
    // pose.
    if (frame_count(self) != 8)
        return;
    AnimFrame& f = self.ds_anim_frame;
    f.type = kind_ground;
    f.run_jump_def = 8;
    f.frame.wall = 3;
}

void sc_anim_actor_frame(Entity& self)
{
    AnimFrame& f = self.ds_anim_frame;
    count_down(f.frame_timer);
    if (f.frame_timer == 0) {
        f.frame_timer = f.frame_timer_def;
        f.tga = self._bottom ? pose_on_ground(self) : pose_in_air(self, f.tga);
        show_pose(f);
    }
    // A hop is started only from 0 and in a run pose; one already begun runs out even if the pose
    // changes.
    if (f.run_jump == 0 && run_pose(f.tga))
        f.run_jump = f.run_jump_def;
    else
        count_down(f.run_jump);
}

// A walker on a hero's sheet (a teammate, a bot) draws its pose frame as the hero does.
void sc_anim_ground_frame(Entity& self)
{
    sc_anim_actor_frame(self);
    AnimFrame& f = self.ds_anim_frame;
    if (f.type == kind_ground)
        attack_frames(self);
    else
        f.frame_index = f.skin;
}

void sc_anim_fly_frame_set(Entity& self)
{
    self.frame_sign = 1;
    self.frame_speed = 0;
}

void sc_anim_fly_frame(Entity& self)
{
    if (self._status != status_active)
        self.frame = 0;
    else if ((self.frame += 0.08) >= frame_count(self))
        self.frame = 0;
    if (!self.game().pause)
        self.frame_sign = self.hspeed > 0 ? -1 : 1;
}

void sc_anim_actor_angle_set(Entity& self)
{
    self.ds_anim_angle = {};
}

void sc_anim_actor_angle(Entity& self)
{
    AnimAngle& a = self.ds_anim_angle;
    if (!self._stick_top) {
        const double most = self._bottom ? a.max_floor : a.max_air;
        // The lean is full from half the top speed: at a top speed of 8, moving at 2 leans halfway
        // and at 4 fully.
        a.angle = clamp(most * self._hspeed / (self.hspeed_max / 2), -most, most);
        return;
    }
    if (!self._control_left && !self._control_right) {
        a.angle = approach(a.angle, 0, std::abs(a.add));
        return;
    }
    a.angle += a.add;
    if (std::abs(a.angle) <= a.max_stick)
        return;
    // Past the bound the angle is set back onto it before the step is reversed, so the swing never
    // drifts wider.
    a.angle = a.max_stick * sign(a.add);
    a.add = -a.add;
}

void sc_anim_actor_finish_set(Entity& self)
{
    self.ds_anim_finish = {};
}

void sc_anim_actor_finish(Entity& self)
{
    AnimFinish& d = self.ds_anim_finish;
    Random& random = self.game().random;
    count_down(d.timer);
    count_down(d.jump);
    // A new hop needs both the floor and a finished wait; its length is drawn between `keep_floor`
    // and `keep_floor + keep_jump` steps.
    if (self._bottom && d.timer == 0) {
        d.jump = random.irange(0, self.keep_jump) + self.keep_floor;
        d.timer = random.irange(0, d.timer_def);
    }
    self._control_jump = d.jump != 0 && self.visible;
    self.hspeed = 0;
    self._hspeed = 0;
    // Both angles point 30 degrees below the horizontal, 210 to the left and -30 to the right.
    const double aim = self.ds_anim_frame.frame_sign > 0 ? 210 : -30;
    self.weapon_angle = sc_math_dinamic_direction(
        self.weapon_angle, aim, self.weapon_rotate_add[0], self.weapon_rotate_add[1],
        self.weapon_rotate_angle[0], self.weapon_rotate_angle[1]);
}

void sc_anim_worm_set(Entity& self)
{
    self.ds_anim_worm = {};
}

void sc_anim_worm(Entity& self, double vspeed_now, double vspeed_before)
{
    sc_anim_worm(self.ds_anim_worm, vspeed_now, vspeed_before, self.vspeed_max,
                 self._top || self._bottom);
}

void sc_anim_worm(AnimWorm& w, double vspeed_now, double vspeed_before, double vspeed_max,
                  bool touching)
{
    w.speed_p = vspeed_before;
    w.scale = approach(w.scale, w.scale_def, w.add);
    // The minimum keeps the strongest stretch of a rise until the scale has reached it. With `up`
    // at 0.2, a rise at half the top speed or more aims for 0.8.
    if (vspeed_now < 0)
        w.scale_def = std::min(w.scale_def, 1 - w.up * vertical_share(vspeed_now, vspeed_max));
    if (w.scale == w.scale_def)
        w.scale_def = 1;
    const bool stopped = vspeed_before != 0 && vspeed_now == 0;
    if (stopped && touching) {
        // The squash is set at once, from the speed before the stop, and then eases back to 1:
        // with `down` at 0.2 and a share of 0.5 it starts at 1.1.
        w.scale = 1 + w.down * vertical_share(vspeed_before, vspeed_max);
        w.scale_def = 1;
    }
}

void sc_anim_jelly_set(Game& g, AnimJelly& r, double amp, double add)
{
    r.amp = amp;
    r.add = add;
    r.scale = g.random.range(1 - amp, 1 + amp);
}

double sc_anim_jelly(AnimJelly& r)
{
    // The turn comes on the call after the bound was answered. The comparison holds because
    // `approach` returned this same expression.
    if (r.scale == 1 + r.amp * sign(r.add))
        r.add = -r.add;
    r.scale = approach(r.scale, 1 + r.amp * sign(r.add), std::abs(r.add));
    return r.scale;
}

void sc_anim_item_set(Game& g, AnimItem& r, double amp, double add)
{
    r.amp = amp;
    r.add = add;
    r.coord = g.random.irange(0, static_cast<int>(std::floor(amp)));
}

double sc_anim_item(AnimItem& r)
{
    r.coord += r.add;
    // The turn comes only after the amplitude is passed, so the answer can exceed it by up to a
    // step: with 4 and 0.5 the peak is 4.5.
    if (std::abs(r.coord) > r.amp)
        r.add = -r.add;
    return r.coord;
}

void sc_anim_select_set(AnimSelect& r)
{
    r = {};
}

double sc_anim_select(AnimSelect& r)
{
    const double bound = 1 + r.amp * sign(r.add);
    r.scale = approach(r.scale, bound, std::abs(r.add));
    if (r.scale == bound)
        r.add = -r.add;
    return r.scale;
}

void sc_anim_equip_set(AnimEquip& r)
{
    r = {};
}

void sc_anim_equip_max(AnimEquip& r)
{
    r.scale = r.scale_max;
    r.alpha = 0;
}

std::pair<double, double> sc_anim_equip(AnimEquip& r)
{
    r.scale = std::max(1.0, r.scale - r.add);
    // Opacity follows the new scale: shrinking from 2 by 0.1, the first call answers 1.9 and 0.1.
    // `scale_max` must differ from 1, as the division needs a range.
    r.alpha = 1 - (r.scale - 1) / (r.scale_max - 1);
    return {r.scale, r.alpha};
}

void sc_anim_ui_money(Game& g, int type)
{
    for (Instance* i : g.everyone()) {
        // A display is found by its second base class, which is not an instance kind, so the
        // search casts everyone.
        auto* display = dynamic_cast<MoneyDisplay*>(i);
        if (!display)
            continue;
        AnimMoney& m = display->ds_anim_money;
        const auto slot = std::find(m.type.begin(), m.type.end(), type);
        if (slot != m.type.end())
            m.scale[static_cast<size_t>(slot - m.type.begin())] = m.scale_anim;
    }
}

} // namespace qx3
