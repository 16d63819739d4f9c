#pragma once
// The common code: small numbers passed between routines and kept in fields, each value
// with one name wherever it is used.

namespace qx3 {

inline constexpr int cmd_tick = 0;
inline constexpr int side_left = 3;
inline constexpr int side_right = 4;
inline constexpr int side_top = 5;
inline constexpr int side_bottom = 6;
inline constexpr int kind_static = 7;
inline constexpr int kind_dinamic = 8;
inline constexpr int scroll_horizontal = 9;
inline constexpr int scroll_vertical = 10;
inline constexpr int cmd_set = 11;
inline constexpr int cmd_start = 12;
inline constexpr int cmd_stop = 13;
inline constexpr int cmd_step = 14;
inline constexpr int cmd_reverse = 15;
inline constexpr int cmd_clear = 16;
inline constexpr int cmd_save = 17;
inline constexpr int cmd_load = 18;
inline constexpr int cmd_update = 19;
inline constexpr int cmd_draw = 20;
inline constexpr int gender_male = 21;
inline constexpr int gender_female = 22;
inline constexpr int kind_art = 23;
inline constexpr int kind_other = 24;
inline constexpr int kind_actor = 25;
inline constexpr int kind_weapon = 26;
inline constexpr int kind_team = 27;
inline constexpr int kind_ground = 28;
inline constexpr int kind_fly = 29;
inline constexpr int kind_pursuit = 30;
inline constexpr int kind_trap = 31;
inline constexpr int kind_launcher = 32;
inline constexpr int kind_laser = 33;
inline constexpr int kind_creature = 34;
inline constexpr int kind_saw = 35;
inline constexpr int kind_box = 36;
inline constexpr int kind_conveer = 37;
inline constexpr int kind_turel = 38;
inline constexpr int kind_brick = 39;

// An unbounded amount, and the damage of an instant kill.
inline constexpr int infinite = 999999;

// Game modes; `none` (-4) before the first start.
inline constexpr int mode_intro = 0;
inline constexpr int mode_stage = 1;
inline constexpr int mode_arena = 2;
inline constexpr int mode_speedrun = 3;

// Money types.
inline constexpr int money_gold = 0;
inline constexpr int money_crystal = 1;
inline constexpr int money_video = 2;

// AI status, shared by creatures, homing bodies, grenades and the turret.
inline constexpr int status_sleep = 0;
inline constexpr int status_active = 1;
inline constexpr int status_free = 2;

// Climb schemes.
inline constexpr int climb_hold_direction = 1;
inline constexpr int climb_hold_jump = 2;

} // namespace qx3
