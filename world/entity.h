#pragma once
// The entity record: the one set of fields that every body of a level carries, filled group
// by group by the set-up routines (entity_setup.h). The hero, creatures, pickups, keys,
// traps and every wall are entities; a pushable box is both a wall and a loose body, so the
// walls carry the record too. A field keeps its meaning for every kind that uses it.

#include "core/game.h"
#include "world/anim_records.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qx3 {

// How others target a body.
inline constexpr int target_none = 0;
inline constexpr int target_fighter = 1;
inline constexpr int target_item = 2;

// The number of pickup types, the places of `item_collision`.
inline constexpr int item_types = item_art + 1;

// A body's counters run down to 0 and stay there.
inline void count_down(int& counter)
{
    counter = std::max(0, counter - 1);
}

// A sound name; empty is `none`.
using SoundName = std::string;

class Entity : public Instance {
public:
    QX3_KIND(Entity, Instance)

    // A dump shows the contact flags, the input flags, the own speeds, the health and shield
    // and the weapon held.
    void describe(ValueMap& fields) const override;

    // The body runs its own speeds (`_hspeed`): the hero, walkers, loose bodies and movers
    // take their motion from their next step after a pause, not from `speed_pause`.
    bool has_own_speed = false;

    // Body.
    double width = 48, height = 48;
    double body_radius = 24;

    // Movement constants.
    double gravity_air = 0, gravity_wall = 0;
    double v_accel = 0, v_accel_jetpack = 0;
    double vspeed_jump = 0, vspeed_wall = 0, vspeed_max = 0, vspeed_jetpack = 0;
    double hspeed_max = 0, hspeed_walk = 0, hspeed_jump = 0, hspeed_jetpack = 0;
    double hspeed_from_wall = 0, hspeed_at_wall = 0, hspeed_stick_top = 0;
    double h_accel_floor = 0, h_accel_air = 0, h_accel_jump = 0;
    double h_brake_floor = 0, h_brake_air = 0;
    double h_brake_floor_control_no = 0, h_brake_air_control_no = 0, h_brake_stick_top = 0;
    int keep_jump = 0, keep_wall_jump = 0, keep_wall = 0, keep_floor = 0;
    int keep_top = 0, keep_stick_drop = 0, keep_path = 0;
    double vh_speed_static = 0, vh_speed_dinamic = 0;
    bool skill_wall = false, skill_jump = false;
    double bounce = 0, slick = 0;
    bool stick = false;
    SoundName sound_bounce;
    int collision_sleep = 0;

    // Flying and homing movement.
    double speed_max = 0, speed_accel = 0, speed_brake = 0;
    double direction_add_min = 0, direction_add_max = 0;
    double direction_min = 0, direction_max = 0, direction_brake = 0;
    bool collision_wall = false;
    double collision_wall_damage = 0;

    // Running movement state.
    bool _left = false, _right = false, _top = false, _bottom = false;
    double _hspeed = 0, _vspeed = 0;
    bool _jump = false, _wall = false, _jumper = false;
    double _h_slick = 0;
    bool _v_slick = false;
    bool _control_left = false, _control_right = false, _control_jump = false;
    bool _control_left_down = false, _control_right_down = false, _control_jump_down = false;
    int _keep_floor = 0, _keep_wall = 0, _keep_jump = 0, _keep_wall_jump = 0;
    int _keep_top = 0, _keep_stick_drop = 0;
    double _hspeed_add = 0, _vspeed_add = 0, _hspeed_conveer = 0;
    double _h_accel = 0, _hspeed_max = 0;
    bool _stick_top = false, _hspeed_jump = false;
    bool skill_double_jump = false, _skill_double_jump = false, skill_jetpack = false;
    bool particle_mark_moving = false;
    bool _control_stop = false, _control_wall = false;
    int _keep_path = 0;
    double _sticker = 0;
    int _collision_sleep = 0;
    bool _dinamic_zone = false, _dinamic_active = false;
    int portal_timer = 0;
    double speed_pause = 0;

    // Damage and targeting.
    Id owner = none;
    int target_self = target_none;
    Kind kill_id;
    bool armed = false;
    double damage = 0, damage_def = 0;
    int damage_timer = 0, _damage_timer = 0;
    double damage_power = 1;
    int damage_shield = 0;
    double target_shoot_distance = 0;
    int target_shoot_timer = 0, _target_shoot_timer = 0;
    Id _target_shoot = none;
    std::vector<Kind> target_shoot_type;
    int target_move_timer = 0, _target_move_timer = 0;
    Id _target_move = none;
    std::vector<Kind> target_move_type;
    std::vector<Kind> target_type;
    int boost_weapon_type = weapon_blaster;
    double boost_weapon_damage = 1, boost_weapon_reload = 1, boost_weapon_motion = 1;
    double boost_shoot_reload = 1, boost_shoot_motion = 1;
    Kind killer;

    // The weapon held, a key of `ds_weapon` (empty unarmed), and its entry's fields as
    // equipping copied them: the reload and burst counters, and the boosts in effect for it.
    std::string weapon;
    std::string weapon_bullet;
    Kind weapon_object;
    int weapon_type = weapon_none;
    std::string weapon_skin;
    int weapon_reload = 0;
    std::array<int, 2> weapon_number{1, none};
    double weapon_length = 64;
    double vizor_distance = 192, vizor_scale = 16;
    bool vizor_wall = true;
    std::array<double, 2> weapon_rotate_add{2.25, 11}, weapon_rotate_angle{30, 90};
    double _weapon_reload = 0;
    std::array<int, 2> _weapon_number{0, 0};
    double _boost_weapon_damage = 1, _boost_weapon_reload = 1, _boost_weapon_motion = 1;

    // A bursting body's blast: its outer and inner radius, a railgun's after-blast, and the
    // end of a ray.
    double damage_distance = 0, damage_max_distance = 0;
    double damage_after = 0, damage_after_distance = 0;
    double ray_x = 0, ray_y = 0;

    // Damage numbers: shown for this body, the damage taken (a negative sum) and the health
    // gained since the last number.
    bool particle_damage = false;
    double _particle_damage = 0, _particle_health = 0;
    // Steps until the next number may show, and the steps a number keeps the next one off.
    int _particle_timer = 0, particle_timer = 8;
    Color particle_color_damage = c_white, particle_color_health = 3211056;
    // The white flash of a hit body: above 0 the draws left to flash, below 0 the steps left
    // to rest before another flash may start, 0 idle.
    int shader_damage = 0, shader_damage_def = 16, shader_damage_delay = 16;
    Color _sh_color = c_white;

    // Health.
    double _health = 0, health_max = 0, health_regen = 0;
    double _shield = 0, shield_def = 0, shield_regen = 0, shield_max = 0;

    // Pickup permissions.
    std::array<bool, item_types> item_collision{};

    // Behaviour of creatures.
    double active_distance = 0, sleep_distance = 0;
    int _status = status_sleep, _status_temp = status_free;
    // The group of buttons that switch it on and off (a turret's `index`), none for none.
    virtual int switch_index() const { return none; }
    std::string logic;
    int sleep_timer = 0, _sleep_timer = 0;
    double vizor = 0;
    int _intent = intent_none;
    int intent_timer = 0, intent_timer_add = 0;
    int after_jumper = 0, _after_jumper = 0;
    double free_distance = 0;

    // Looks.
    double bar_x = 0, bar_y = 0, bar_width = 0, bar_height = 0;
    double skin_scale = 1;
    double weapon_x = 0, weapon_y = 0;
    double skin_angle = 0;
    double weapon_anim = 0, weapon_anim_start = 0, weapon_anim_add = 0;
    double weapon_scale = 1, weapon_angle = 0;
    Color weapon_color = c_white;
    Color blend = c_white;

    // Particle emitters: an aura around the body (none without a colour) and a trail
    // behind it in its `blend` colour (none without a type), each at a rate per step whose
    // fraction is carried from step to step.
    std::optional<Color> aura;
    ParticleTypeId aura_particle = no_particle_type;
    ParticleSystemId aura_system = no_particle_system;
    double aura_range = 12, aura_count_add = 1, aura_count = 0;
    ParticleTypeId way_particle = no_particle_type;
    ParticleSystemId way_system = no_particle_system;
    double way_add = 0, way_range = 0, way = 0;

    // Animation: the records the entity set-up makes for its kind, and a flyer's facing
    // (1 left, -1 right).
    AnimFrame ds_anim_frame;
    AnimAngle ds_anim_angle;
    AnimFinish ds_anim_finish;
    AnimWorm ds_anim_worm;
    AnimJelly ds_anim_jelly;
    int frame_sign = 1;
};

} // namespace qx3
