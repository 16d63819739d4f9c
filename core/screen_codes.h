#pragma once
// The screen codes: the number of every screen, held by the master controller as the screen
// shown and stamped on every element of a screen.

namespace qx3 {

inline constexpr int screen_all = -1;
inline constexpr int screen_none = 0;
inline constexpr int screen_logo = 1;
inline constexpr int screen_main = 2;
inline constexpr int screen_settings = 3;
inline constexpr int screen_credits = 4;
inline constexpr int screen_rate = 5;
inline constexpr int screen_control = 6;
inline constexpr int screen_crash = 7;
inline constexpr int screen_pause = 8;
inline constexpr int screen_weapon = 9;
inline constexpr int screen_start = 10;
inline constexpr int screen_finish = 11;
inline constexpr int screen_stats = 13;
inline constexpr int screen_secret = 14;
inline constexpr int screen_story = 15;
inline constexpr int screen_settings_control = 17;
inline constexpr int screen_mode = 100;
inline constexpr int screen_mode_stage = 101;
inline constexpr int screen_mode_challenge = 102;
inline constexpr int screen_complete_stage = 200;
inline constexpr int screen_shop_money = 300;
inline constexpr int screen_shop_weapon = 301;
inline constexpr int screen_shop_hero = 302;
inline constexpr int screen_shop_skill = 303;
inline constexpr int screen_gdpr_setting = 400;
inline constexpr int screen_gdpr_dialog = 401;

} // namespace qx3
