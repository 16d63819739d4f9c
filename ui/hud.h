#pragma once
// The HUD: bars, goal pointers, counters, money, skill icons and weapon cards. These routines
// hold no state and only draw; the level tells them what they cannot see from here.

#include "assets/fonts.h"
#include "engine/color.h"

#include <optional>

namespace qx3 {

class Entity;
class Game;
class Instance;

// The bars' colours, blue in the high byte.
inline constexpr Color c_bar_health_low = 255, c_bar_health_high = 32768;
inline constexpr Color c_bar_shield = 4210891, c_bar_jetpack = 13172735;
inline constexpr Color c_bar_skill = 15833599, c_bar_skill_back = 5648463;
// A pointer shows only when it can stand this far from the hero; it stands this much inside
// half the view's height.
inline constexpr double cursor_min = 96, cursor_inset = 48;

// The level's bars in the end-of-world pass: the hero's while `hero_bar` (hidden while the
// intro opens and once the level is won), those of hurt creatures and launchers, and of
// every creature in the arena. Bosses have the boss bar instead.
void sc_draw_bar_controller(Game& g, bool hero_bar);
// The body's bars stacked upward from its bar box: health, shield, jetpack, skill time.
void sc_draw_bar(Entity& self);
// The boss's health bar, and its shield bar above while it has or regains a shield.
void sc_draw_bar_boss_ui(Game& g, double x, double y, const Entity& boss);

// The pointers toward the level's goals around the hero; `finish_open` is the level
// controller's word that the finish lets him through.
void sc_draw_cursor(Entity& hero, bool finish_open);
// One pointer toward the target, along `angle` or, with none, straight at it.
void sc_draw_cursor_math(Entity& hero, const Instance& target,
                         std::optional<double> angle = std::nullopt);

// How a counter is drawn.
struct CounterStyle {
    double scale = 1;
    Color color = c_white;
    double alpha = 1;
    FontId font = font_1;
};

// The stage counter: kills and their goal, or on the boss level the boss bar until the finish
// opens and its flag after.
void sc_draw_kill(Game& g, double x, double y, const CounterStyle& style, bool finish_open);
void sc_draw_kill_intro(Game& g, double x, double y, double scale, int count);
// The speedrun counter: keys taken and keys in the level.
void sc_draw_key(Game& g, double x, double y, const CounterStyle& style);
// The arena score: both sides' frags and the goal.
void sc_draw_frag(Game& g, double x, double y, double scale);

// How an amount of money is drawn: its text and its icon.
struct MoneyStyle {
    double scale = 1;
    Color color = c_white;
    FontId font = font_1;
    double icon_frame = 0;
    Color icon_color = c_white;
    double alpha = 1;
};
// The amount grouped by thousands, with the money's icon to its left.
void sc_draw_money(Game& g, long long amount, int type, double x, double y,
                   const MoneyStyle& style = {});

// The counter in a closed finish's message bubble: kills in a stage, keys in a speedrun.
void sc_draw_finish_count(Game& g, double x, double y, double alpha);

} // namespace qx3
