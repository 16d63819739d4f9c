// The entity set-ups. Each constant comes from the tables of bodies by kind: the hero,
// walkers, loose bodies, flyers and homing bodies.

#include "world/entity_setup.h"
#include "core/kind_names.h"

#include "combat/weapon.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "world/actor.h"
#include "world/obj_trap.h"

#include <cmath>

namespace qx3 {
namespace {

bool one_of(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (k == kind)
            return true;
    return false;
}

// What every body that moves by its own speeds shares: gravity, the caps and the climb boost.
void movings_own(Entity& self, double vspeed_wall)
{
    self.gravity_air = 0.65;
    self.gravity_wall = self.gravity_air;
    self.vspeed_wall = vspeed_wall;
    self.vspeed_max = 32;
    self.hspeed_max = self.vspeed_max;
    self.vh_speed_static = 0.4;
    self.vh_speed_dinamic = self.vh_speed_static;
    self.has_own_speed = true;
}

// What the hero and walkers share: running, jumping and clinging.
void movings_runner(Entity& self, double vspeed_jump, double vspeed_wall)
{
    // Has to come first: the next line copies the gravity it sets, so holding a jump and falling
    // use the same 0.65.
    movings_own(self, vspeed_wall);
    self.v_accel = self.gravity_air;
    self.vspeed_jump = vspeed_jump;
    self.hspeed_walk = 8;
    self.hspeed_at_wall = 6;
    self.h_accel_floor = 1;
    self.h_accel_air = 0.75;
    self.h_brake_floor = 0.5;
    self.h_brake_air = 0.75;
    self.keep_jump = 8;
    self.keep_wall_jump = 3;
    self.keep_wall = 6;
}

// Bodies that can fall asleep when still, and wake in a wake zone.
void sleeper(Entity& self)
{
    // The counter starts full, so a fresh body does not begin at the end of its countdown.
    self.collision_sleep = 4;
    self._collision_sleep = self.collision_sleep;
    self._dinamic_zone = true;
    self._dinamic_active = true;
}

void movings_hero(Entity& self)
{
    movings_runner(self, 5.9, 11);
    self.v_accel_jetpack = self.gravity_air;
    self.hspeed_jump = 12;
    self.hspeed_jetpack = self.hspeed_walk;
    self.hspeed_from_wall = self.hspeed_jump;
    self.hspeed_stick_top = self.hspeed_walk;
    self.h_accel_jump = 4;
    self.h_brake_floor_control_no = 0.92;
    self.h_brake_air_control_no = 0.975;
    self.h_brake_stick_top = 0.96;
    self.keep_floor = 3;
    self.keep_top = 3;
    self.keep_stick_drop = 24;
    // Built from values movings_runner has already set: 5.9 + 0.65 * 8 = 11.1, the jump speed plus
    // eight steps of its acceleration. Changing the jump therefore changes the jetpack too.
    self.vspeed_jetpack = self.vspeed_jump + self.v_accel * self.keep_jump;
}

void movings_walker(Entity& self)
{
    movings_runner(self, 6, 8);
    self.hspeed_from_wall = self.hspeed_walk;
    self.h_accel_jump = 2;
    self.keep_floor = 16;
    self.keep_path = 30;
    self.skill_wall = true;
    self.skill_jump = true;
    // Walkers get fixed values here, where loose bodies draw theirs at random.
    self.bounce = 0;
    self.stick = false;
    sleeper(self);
}

void movings_loose(Entity& self)
{
    Random& r = self.game().random;
    movings_own(self, 8);
    // The three draws are made in this order even when the third discards the first two, so each
    // loose body takes the same number of draws from the game's random source.
    self.bounce = r.choose({0.0, 0.5});
    self.slick = r.choose({0.0, 0.98});
    self.stick = r.choose({false, true});
    // Sticking overrides the other two traits: a draw of 0.5, 0.98 and true ends as bounce 0,
    // slick 0 and stick.
    if (self.stick) {
        self.bounce = 0;
        self.slick = 0;
    }
    sleeper(self);
}

// Does not go through movings_own, so gravity and has_own_speed are left as they were; with the
// defaults, a flyer has no gravity and does not count as running its own speeds.
void movings_fly(Entity& self)
{
    self.speed_max = 8;
    self.speed_accel = 0.2;
    self.speed_brake = 0.2;
    self.direction_add_min = 0.3;
    self.direction_add_max = 7;
    self.direction_min = 30;
    self.direction_max = 90;
    self.direction_brake = 90;
    self.collision_wall = false;
    self.collision_wall_damage = 0;
}

// Steers harder than a flyer, with equal least and greatest turn steps. The wall collision fields
// are not touched, so whatever the body holds already stays in force.
void movings_pursuit(Entity& self)
{
    self.speed_max = 16;
    self.speed_accel = 0.2;
    self.speed_brake = 0.4;
    self.direction_add_min = 6;
    self.direction_add_max = 6;
    self.direction_min = 30;
    self.direction_max = 90;
    self.direction_brake = 90;
}

// The side a fighter belongs to, by its family.
Kind fighter_side(const Entity& self)
{
    if (self.is<actor>())
        return kind_of<actor>();
    if (self.is(named_friend()))
        return named_friend();
    if (self.is(named_enemy()))
        return named_enemy();
    return no_kind;
}

// The kinds a fighter of a side moves toward and shoots.
void fighter_targets(Entity& self)
{
    const bool arena = self.game().game_mode == mode_arena;
    // The side is read from kill_id, which has to be set before this runs. A body without a side
    // matches no branch and keeps the empty lists that shooter and mover left.
    const Kind side = self.kill_id;
    const Kind weapon_random = named_obj_item_weapon_random();
    if (side == kind_of<actor>()) {
        self.target_move_type = {named_enemy(), named_obj_launcher()};
        self.target_shoot_type = {named_enemy(), named_obj_launcher()};
    } else if (side && side == named_enemy()) {
        self.target_move_type = {named_friend(), kind_of<actor>()};
        // In the arena a loose weapon is something to walk to, not to shoot, so it joins the move
        // list alone.
        if (arena)
            self.target_move_type.push_back(weapon_random);
        self.target_shoot_type = {named_friend(), kind_of<actor>()};
    } else if (side && side == named_friend()) {
        // The hero is in a friend's move list but not in its shoot list: friends follow him
        // without firing at him.
        self.target_move_type = {kind_of<actor>(), named_enemy(), named_obj_launcher()};
        if (arena)
            self.target_move_type.push_back(weapon_random);
        self.target_shoot_type = {named_enemy(), named_obj_launcher()};
    }
}

// Resets targeting and boosts to neutral and empties the shoot list, so a caller has to fill in
// target_shoot_type afterwards. The search timer starts full, at 30 steps.
void shooter(Entity& self, double distance)
{
    self.damage_power = 1;
    self.damage_shield = 0;
    self.target_shoot_distance = distance;
    self.target_shoot_timer = 30;
    self._target_shoot_timer = self.target_shoot_timer;
    self._target_shoot = none;
    self.target_shoot_type.clear();
    self.boost_weapon_type = weapon_blaster;
    self.boost_weapon_damage = 1;
    self.boost_weapon_reload = 1;
    self.boost_weapon_motion = 1;
    self.boost_shoot_reload = 1;
    self.boost_shoot_motion = 1;
}

void mover(Entity& self)
{
    self.target_move_timer = 30;
    self._target_move_timer = self.target_move_timer;
    self._target_move = none;
    self.target_move_type.clear();
}

void fighter(Entity& self)
{
    self.damage = 0;
    self.damage_def = self.damage;
    self.damage_timer = 12;
    self._damage_timer = self.damage_timer;
    shooter(self, self.game().ds_logic.distance.shoot.creature);
    mover(self);
    // Must stay last: shooter and mover both clear the lists that this fills.
    fighter_targets(self);
}

void killer_of_kinds(Entity& self)
{
    self.kill_id = kind_of<obj_trap>();
    self.damage = infinite;
    // Hero, ground enemies and ground friends are listed alike, so this damage takes no side;
    // flying families are not named here.
    self.target_type = {kind_of<actor>(), named_enemy_ground(), named_friend_ground()};
}

// The skin's height, which sets the drawing scale; 1 when the sprite is missing.
double skin_height(const Entity& self)
{
    const double h = self.sprite_info().height;
    return h > 0 ? h : 1;
}

Color shot_color(const Entity& self, int kind)
{
    const ColorTable& c = self.game().ds_color;
    // Tested by kind before the side is looked at: a launcher's kill_id is the trap kind, which
    // would otherwise fall through to the enemy colour. A body with no side does end up with that
    // colour.
    if (kind == kind_launcher)
        return c.trap;
    if (kind == kind_turel || self.kill_id == kind_of<actor>())
        return c.actor;
    if (self.kill_id && self.kill_id == named_friend())
        return c.team;
    return c.enemy;
}

void visual_shooter(Entity& self, int kind)
{
    Random& r = self.game().random;
    self.weapon_x = 0;
    self.weapon_y = 0;
    self.weapon_anim = 1;
    self.weapon_anim_start = 0.5;
    self.weapon_anim_add = 0.025;
    if (kind == kind_creature || kind == kind_weapon) {
        self.weapon_scale = 0.75;
        // Keeps a held weapon within 45 degrees of horizontal, pointing either way: a draw of 30
        // gives 210 or, turned round, 390, which is 30 again.
        const double a = 180 + r.irange(-45, 45);
        self.weapon_angle = r.choose({a, a + 180});
    } else {
        self.weapon_scale = r.range(0.8, 1);
        // An angle given to the body is kept, while 0 counts as not given and is replaced by a
        // random one.
        self.weapon_angle = self.angle != 0 ? self.angle : r.irange(0, 360);
    }
    self.weapon_color = shot_color(self, kind);
}

// What the hero and walkers share: tilt and squash records, and the weapon held at the
// height of the chest.
void visual_walking(Entity& self)
{
    sc_anim_actor_angle_set(self);
    sc_anim_worm_set(self);
    self.weapon_x = 0;
    // Reads skin_scale, so the scale must be settled first. For the hero scale times height comes
    // back to the actor_visual setting, or 0.9 of it for a female hero, whatever the size of the
    // sheet.
    self.weapon_y = 0.16 * self.skin_scale * skin_height(self);
}

} // namespace

SpriteId square_48(Game& g, const std::string& name, double origin)
{
    // A sprite already registered under the name wins, and origin is then ignored; otherwise a 48
    // by 48 one is added, which later calls will find. Repeated calls thus do not add duplicates.
    const SpriteId id = g.sprites.find(name);
    if (id != no_sprite)
        return id;
    return g.sprites.add({name, 48, 48, origin, origin, 1, {}});
}

SpriteId mask_48(Game& g)
{
    return square_48(g, "s_mask_48", 24);
}

void sc_draw_bar_set(Entity& self, double x, double y, double w, double h)
{
    self.bar_x = x;
    self.bar_y = y;
    self.bar_width = w;
    self.bar_height = h;
}

void sc_param_body(Entity& self, double width, double height, SpriteId mask)
{
    Game& g = self.game();
    self.width = round_even(width);
    self.height = round_even(height);
    // A quarter of the sum is the mean half-size: 48 by 48 gives 24, and 96 by 48 gives 36.
    self.body_radius = (self.width + self.height) / 4;
    self.mask = g.sprites.valid(mask) ? mask : mask_48(g);
    const Box m = g.sprites[self.mask].mask;
    // Stretches the mask to the body's size but keeps the sign, so a mirrored body stays mirrored:
    // width 96 over a 48-pixel mask turns an xscale of -1 into -2. A mask without width leaves the
    // scale alone and avoids dividing by zero.
    if (m.width() > 0)
        self.xscale = (self.xscale < 0 ? -1 : 1) * self.width / m.width();
    if (m.height() > 0)
        self.yscale = (self.yscale < 0 ? -1 : 1) * self.height / m.height();
}

void sc_param_movings(Entity& self, int kind)
{
    self.speed_pause = 0;
    if (one_of(kind, {kind_other, kind_ground}))
        self.sound_bounce.clear();
    // Homing bodies are left out and keep the size and mask they have. Lasers and saws are sized
    // here but match no case below, so they get no movement constants.
    if (one_of(kind, {kind_other, kind_actor, kind_ground, kind_fly, kind_laser, kind_saw}))
        sc_param_body(self);
    switch (kind) {
    case kind_actor:
        movings_hero(self);
        break;
    case kind_ground:
        movings_walker(self);
        break;
    case kind_other:
        movings_loose(self);
        break;
    case kind_fly:
        movings_fly(self);
        break;
    case kind_pursuit:
        movings_pursuit(self);
        break;
    default:
        break;
    }
}

void sc_param_damage(Entity& self, int kind)
{
    Game& g = self.game();
    // Ownership and targetability are set before the switch, so even a kind that returns from its
    // default case has them.
    self.owner = self.id();
    self.target_self = target_fighter;
    switch (kind) {
    case kind_trap:
    case kind_laser:
        killer_of_kinds(self);
        break;
    case kind_launcher:
        self.kill_id = kind_of<obj_trap>();
        shooter(self, g.ds_logic.distance.shoot.launcher);
        self.target_shoot_type = {kind_of<actor>(), named_friend()};
        break;
    case kind_turel:
        self.kill_id = kind_of<actor>();
        shooter(self, g.ds_logic.distance.shoot.turel);
        self.target_shoot_type = {named_enemy()};
        break;
    case kind_creature:
        self.armed = false;
        // The side must be known before fighter runs, since the target lists and later the shot
        // colour are chosen from it.
        self.kill_id = fighter_side(self);
        fighter(self);
        sc_param_item_collision(self);
        break;
    // Unlike a creature, a weapon body gets no side here: fighter works from the kill_id it
    // already carries.
    case kind_weapon:
        fighter(self);
        break;
    case kind_pursuit:
        mover(self);
        break;
    default:
        return;
    }
    if (!one_of(kind, {kind_weapon, kind_launcher, kind_creature, kind_turel}))
        return;
    // Comes after the switch because the weapon's colour depends on the kill_id set there.
    sc_param_visual(self, kind);
    sc_weapon_param(self, unarmed);
}

void sc_param_health(Entity& self, std::optional<double> health, std::optional<double> regen,
                     std::optional<double> shield, std::optional<double> shield_regen)
{
    // An omitted value leaves its fields as they are, whereas a given 0 is written.
    if (health) {
        self._health = *health;
        self.health_max = *health;
    }
    if (regen)
        self.health_regen = *regen;
    if (shield) {
        self._shield = *shield;
        self.shield_def = *shield;
    }
    if (shield_regen)
        self.shield_regen = *shield_regen;
    // A shield given as exactly 0 still leaves room to gain one, up to half the health: health 100
    // with shield 0 gives a maximum of 50. Otherwise the starting shield is the maximum. Health is
    // stored above first, so the half is taken from the new value.
    self.shield_max = shield && *shield == 0 ? self.health_max / 2 : self.shield_def;
}

void sc_param_item_collision(Entity& self)
{
    auto& c = self.item_collision;
    // Starts from nothing, then the grants add up: the hero takes every type, the arena opens
    // weapons, health and shields to whoever is set up, and friends get health and shields in
    // every mode.
    c.fill(false);
    if (self.is<actor>())
        c.fill(true);
    if (self.game().game_mode == mode_arena)
        c[item_weapon] = c[item_health] = c[item_shield] = true;
    if (self.is(named_friend()))
        c[item_health] = c[item_shield] = true;
}

void sc_param_logic(Entity& self, int kind)
{
    if (kind != kind_ground && kind != kind_fly)
        return;
    const auto& d = self.game().ds_logic.distance;
    const bool ground = kind == kind_ground;
    self.active_distance = d.active.creature;
    self.sleep_distance = d.sleep.creature;
    if (!ground && self.is(named_friend()))
        self.sleep_distance = d.sleep.friend_;
    self._status = status_sleep;
    self._status_temp = status_free;
    self.sleep_timer = ground ? 120 : 30;
    self._sleep_timer = self.sleep_timer;
    // Flyers stop here, so their logic name, vizor and intent fields stay untouched.
    if (!ground) {
        self.free_distance = d.free.fly;
        return;
    }
    self.logic = "ground";
    self.vizor = 192;
    self._intent = intent_none;
    self.intent_timer = 60;
    self.intent_timer_add = 120;
    self.after_jumper = 30;
    self._after_jumper = self.after_jumper;
    // Picks entry 1 for an armed walker and 0 for an unarmed one, so armed has to be settled
    // before this call.
    self.free_distance = d.free.ground[self.armed ? 1 : 0];
}

void sc_param_visual(Entity& self, int kind)
{
    self.frame_speed = 0;
    if (one_of(kind, {kind_actor, kind_ground, kind_fly, kind_launcher}))
        sc_draw_bar_set(self, 0, -72, 64, 12);
    switch (kind) {
    case kind_actor: {
        const bool female = self.is<actor>() && self.as<actor>().gender == gender_female;
        // Scales the sheet to one drawn height: a setting of 96 with a sheet 128 high gives 0.75,
        // or 0.675 for a female hero. Sprite and gender must be in place beforehand.
        self.skin_scale =
            self.game().ds_setting.actor_visual / skin_height(self) * (female ? 0.9 : 1.0);
        sc_anim_actor_frame_set(self);
        sc_anim_actor_finish_set(self);
        // Follows the scale above because the weapon's height is worked out from it.
        visual_walking(self);
        break;
    }
    case kind_ground:
        sc_anim_ground_frame_set(self);
        visual_walking(self);
        break;
    case kind_fly:
        sc_anim_fly_frame_set(self);
        sc_anim_jelly_set(self.game(), self.ds_anim_jelly, 0.2, 0.02);
        // Gives each flyer its own fixed tilt between -10 and 10 degrees.
        self.skin_angle = 10 - self.game().random.range(0, 20);
        break;
    case kind_weapon:
    case kind_launcher:
    case kind_creature:
    case kind_turel:
        visual_shooter(self, kind);
        break;
    default:
        break;
    }
}

} // namespace qx3
