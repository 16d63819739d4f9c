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

// Weapon types, and the two blasts that are no weapon's; a weapon boost for `weapon_all`
// applies to every type.
inline constexpr int weapon_none = 0;
inline constexpr int weapon_all = 1;
inline constexpr int weapon_blaster = 2;
inline constexpr int weapon_rocket = 3;
inline constexpr int weapon_railgun = 4;
inline constexpr int weapon_bfg = 5;
inline constexpr int weapon_grenade = 6;
inline constexpr int weapon_laser = 7;
inline constexpr int blast_respawn = 8;
inline constexpr int blast_saw = 9;

// Pickup types, which are also the places of a body's pickup permissions.
inline constexpr int item_weapon = 0;
inline constexpr int item_money = 1;
inline constexpr int item_health = 2;
inline constexpr int item_shield = 3;
inline constexpr int item_jetpack = 4;
inline constexpr int item_art = 5;

// Skill classes and types, in one numbering.
inline constexpr int art_passive = 0;
inline constexpr int art_damage = 2;
inline constexpr int art_regeneration = 3;
inline constexpr int art_shield = 4;
inline constexpr int art_rate_of_fire = 5;
inline constexpr int art_boost_weapon = 7;
inline constexpr int art_ability = 10;
inline constexpr int art_drop = 13;
inline constexpr int art_double_jump = 15;
inline constexpr int art_jetpack = 17;
inline constexpr int art_skill = 18;
inline constexpr int art_boost_speed = 19;
inline constexpr int art_quad_damage = 20;
inline constexpr int art_saw = 21;
inline constexpr int art_cheat = 22;
inline constexpr int art_empty = 24;
inline constexpr int art_respawn = 25;

// Walker intents.
inline constexpr int intent_none = 0;
inline constexpr int intent_jump = 1;
inline constexpr int intent_left = 2;
inline constexpr int intent_right = 3;
inline constexpr int intent_stop = 4;
inline constexpr int intent_jump_left = 5;
inline constexpr int intent_jump_right = 6;
inline constexpr int intent_climb_left = 7;
inline constexpr int intent_climb_right = 8;
inline constexpr int intent_leap_left = 9;
inline constexpr int intent_leap_right = 10;

// Medals; a medal is also the place of its reward.
inline constexpr int medal_first = 0;
inline constexpr int medal_second = 1;
inline constexpr int medal_third = 2;
inline constexpr int medal_none = 3;

// Language ids.
inline constexpr int locale_english = 0;
inline constexpr int locale_english_us = 1;
inline constexpr int locale_russian = 2;
inline constexpr int locale_italian = 3;
inline constexpr int locale_german = 4;
inline constexpr int locale_french = 5;
inline constexpr int locale_turkish = 6;
inline constexpr int locale_spanish = 7;
inline constexpr int locale_brazilian = 8;
inline constexpr int locale_portuguese = 9;
inline constexpr int locale_korean = 10;
inline constexpr int locale_japanese = 11;
inline constexpr int locale_chinese = 12;

} // namespace qx3
