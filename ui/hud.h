#pragma once
// The HUD: bars, goal pointers, counters, money, skill icons and weapon cards. These routines
// hold no state and only draw; the level tells them what they cannot see from here.

#include "assets/fonts.h"
#include "engine/color.h"
#include "world/anim_records.h"

#include <optional>
#include <string_view>

namespace qx3 {

class Entity;
class Game;
class Instance;
class button;
class control_skill;

// The bars' colours, blue in the high byte.
inline constexpr Color c_bar_health_low = 255, c_bar_health_high = 32768;
inline constexpr Color c_bar_shield = 4210891, c_bar_jetpack = 13172735;
inline constexpr Color c_bar_skill = 15833599, c_bar_skill_back = 5648463;
// A pointer shows only when it can stand this far from the hero; it stands this much inside
// half the view's height.
inline constexpr double cursor_min = 96, cursor_inset = 48;
// The skill backdrop's tint on the skill shop, the hero shop and elsewhere; the weapon card's
// on the gun shop.
inline constexpr Color c_art_back_skill = 4266579, c_art_back_hero = 4992778, c_art_back = 1315860,
                       c_weapon_back_shop = 1513288;
// The charge dial's segments are about this many degrees each.
inline constexpr double dial_segment = 12;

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

// A skill's icon at scale, run as its caller: the backdrop behind it (none on the start screen),
// or for the skill button its charge dial; then the icon and, for the skills that have one,
// its strength ("+15", "x2").
void sc_draw_art(Instance& self, std::string_view art, double x, double y, double scale);
// The charge dial's sweep in whole degrees: the charge while recharging, the time left while
// running. None where there is nothing to share out (no recharge, an instant skill running).
std::optional<int> sc_draw_art_sweep(const control_skill& s);

// What a weapon card keeps for its drawing beside its button's own fields (`name_id` the
// weapon, `select`, `angle` the tilt of its picture).
struct WeaponCard {
    double x_add = -48, y_add = 48; // where the picture sits on the card
    int skin_back = 0;              // a frame of `s_art_bg`
    AnimSelect* select = nullptr;   // its select pulse
    AnimEquip* equip = nullptr;     // the equip badge's pop-in, on a shop card
};
// A gun shop card or a weapon chooser card (no equip animation), run as that card.
void sc_draw_weapon_ui(button& self, const WeaponCard& card);

// The counter in a closed finish's message bubble: kills in a stage, keys in a speedrun.
void sc_draw_finish_count(Game& g, double x, double y, double alpha);

} // namespace qx3
