/*
 * Draws the bars over fighters, the arrows toward goals, the counters, and the skill and weapon
 * cards from the current game state. A fighter's bars share one box that is raised before each
 * further bar, so drawing order is stacking order. Arrows are chosen by game mode and all end in
 * sc_draw_cursor_math. The caller's finish_open turns both the stage arrow and the boss counter
 * toward the finish.
 */
#include "ui/hud.h"

#include "combat/boss_avatar.h"
#include "combat/creature.h"
#include "combat/spawner.h"
#include "core/controller_total.h"
#include "core/game.h"
#include "core/kind_names.h"
#include "core/money.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "ui/button.h"
#include "ui/control_skill.h"
#include "ui/text.h"
#include "world/actor.h"
#include "world/obj_checkpoint_study.h"
#include "world/obj_key.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace qx3 {
namespace {

// A share as a bar's percentage; nothing to share (a maximum of 0 or `none`) fills nothing.
double percent(double part, double whole)
{
    // The sign test comes first, so a zero whole is never divided by; the finite test then drops
    // NaN and infinity. 30 of 120 gives 25, and 150 of 120 is held at 100.
    if (whole <= 0 || whole == none || !std::isfinite(part / whole))
        return 0;
    return std::clamp(100 * part / whole, 0.0, 100.0);
}

// The skills whose running time the hero's bar stack shows.
bool timed_skill(int type)
{
    return type == art_boost_speed || type == art_quad_damage || type == art_cheat;
}

bool is_boss(const Instance& i)
{
    return i.is(named_boss_ground()) || i.is(named_boss_fly());
}

bool hurt(const Entity& e)
{
    return e._health < e.health_max || e._shield < e.shield_def;
}

// The bars of one step of the stack: the box moves up by its height before each.
struct BarBox {
    double x1, y1, x2, y2;
    void up()
    {
        // y grows downward, so subtracting raises the box. A box from 100 to 108 moves to 92 to
        // 100, edge to edge with the bar below.
        const double h = y2 - y1;
        y1 -= h;
        y2 -= h;
    }
};

void bar(Game& g, const BarBox& b, double amount, Color back, Color low, Color high)
{
    g.draw.bar(b.x1, b.y1, b.x2, b.y2, amount, back, low, high, true, false);
}

// The time left of a running skill with a duration, as a percentage.
double skill_left(const control_skill& s)
{
    // _skill_timer counts the time already run: 75 of 300 leaves 75 percent.
    return percent(s.skill_timer - s._skill_timer, s.skill_timer);
}

void sprite(Game& g, std::string_view name, double frame, double x, double y, double scale,
            double angle = 0, Color tint = c_white, double alpha = 1)
{
    const SpriteId id = g.sprites.find(name);
    if (id != no_sprite)
        g.draw.sprite(id, frame, x, y, scale, scale, angle, tint, alpha);
}

// The running skill's bar, and its icon tilted above the hero's bars.
void draw_skill_time(Game& g, double hero_x, BarBox& box)
{
    const control_skill* s = g.first<control_skill>();
    // An instant skill has `none` as its timer and gets no bar. The box is raised only after these
    // tests, so a skill that is not shown leaves no gap.
    if (!s || !s->skill_active || !timed_skill(s->skill_type) || s->skill_timer == none)
        return;
    box.up();
    bar(g, box, skill_left(*s), c_bar_skill_back, c_bar_skill, c_bar_skill);
    if (const ArtEntry* art = g.ds_art.find(s->skill_name))
        sprite(g, art->skin, 0, hero_x, box.y2 - 48, 0.7, 5);
}

// Counts drawn as "count/goal": the count right-aligned and the goal left-aligned at one
// point past the icon, so the pair stays put as the count grows.
void draw_count(Game& g, double x, double y, const CounterStyle& s, int count, int goal)
{
    const std::string n = std::to_string(count);
    // text_width is given no font, so the font must be set before measuring. The meeting point
    // shifts with the count's width: a count 40 wide at scale 0.5 puts it 32 past x.
    g.draw.font = s.font;
    const double at = x + (24 + g.draw.text_width(n)) * s.scale;
    const TextStyle base{.color = s.color, .alpha = s.alpha, .font = s.font};
    TextStyle big = base, small = base;
    big.scale = 0.75 * s.scale;
    big.halign = align_right;
    small.scale = 0.5 * s.scale;
    small.halign = align_left;
    sc_draw_text(g, n, at, y, big);
    sc_draw_text(g, "/" + std::to_string(goal), at, y, small);
}

void draw_boss_counter(Game& g, double x, double y, double scale, bool finish_open)
{
    if (finish_open && !g.win) {
        sprite(g, "s_obj_finish_air", 1, x + 64 * scale, y, 0.5 * scale, -8);
        sprite(g, "s_obj_finish_air", 0, x + 64 * scale, y, 0.5 * scale, -8);
        return;
    }
    Instance* boss = g.first(named_boss_ground());
    if (!boss)
        boss = g.first(named_boss_fly());
    if (boss)
        sc_draw_bar_boss_ui(g, x, y, boss->as<Entity>());
    sc_boss_avatar(g, x + 64 * scale, y + 16, 0.7 * scale);
}

// The nearest instance of a kind to the hero that passes the test, the first found on a tie.
template <class Test> Instance* nearest(Game& g, const Entity& hero, Kind kind, Test test)
{
    // Stays null when no instance passes the test, so callers check the result before pointing at
    // it.
    Instance* best = nullptr;
    double best_d = 0;
    g.with(kind, [&](Instance& i) {
        const double d = point_distance(hero.x, hero.y, i.x, i.y);
        if (test(i) && (!best || d < best_d)) {
            best = &i;
            best_d = d;
        }
    });
    return best;
}

// The first goal found ends the search: the open finish, the hero's shooting target, the nearest
// spawner not destroyed, then in the intro the nearest visible study checkpoint. An open finish
// ends it even when no finish instance exists.
void cursor_stage(Game& g, Entity& hero, bool finish_open)
{
    if (finish_open) {
        if (Instance* finish = g.first(named_obj_finish()))
            sc_draw_cursor_math(hero, *finish);
        return;
    }
    if (Instance* target = g.find(hero._target_shoot)) {
        // The arrow follows the weapon's angle here, while its distance still comes from the
        // target.
        sc_draw_cursor_math(hero, *target, hero.weapon_angle);
        return;
    }
    const auto live = [](Instance& i) { return !i.as<obj_spawner>().destroy; };
    if (Instance* spawner = nearest(g, hero, kind_of<obj_spawner>(), live))
        return sc_draw_cursor_math(hero, *spawner);
    if (g.game_mode != mode_intro)
        return;
    if (Instance* study = nearest(g, hero, kind_of<obj_checkpoint_study>(),
                                  [](Instance& i) { return i.visible; }))
        sc_draw_cursor_math(hero, *study);
}

void cursor_speedrun(Game& g, Entity& hero)
{
    // While keys are missing the finish is not a fallback: if no key instance is found there is no
    // arrow. With a total of 0 the finish is the goal at once.
    Instance* goal = g.key.current < g.key.total
                         ? nearest(g, hero, kind_of<obj_key>(), [](Instance&) { return true; })
                         : g.first(named_obj_finish());
    if (goal)
        sc_draw_cursor_math(hero, *goal);
}

int screen_shown(const Game& g)
{
    const controller_total* total = g.first<controller_total>();
    return total ? total->ui_type : screen_none;
}

// The skill backdrop's tint on the screen shown; none on the start screen.
std::optional<Color> art_back_tint(const Game& g)
{
    switch (screen_shown(g)) {
    case screen_start:
        return std::nullopt;
    case screen_shop_skill:
        return c_art_back_skill;
    case screen_shop_hero:
        return c_art_back_hero;
    default:
        return c_art_back;
    }
}

// A black fan from angle 0 turning clockwise on screen, in segments of about 12 degrees.
void draw_dial(Game& g, double x, double y, double radius, int sweep)
{
    // The count is rounded and the step then refitted, so the fan ends on `sweep`. With a segment
    // of 12, a sweep of 100 makes 8 triangles of 12.5 degrees. A sweep that rounds to no segments
    // returns before the step would divide by zero.
    const int n = round_even_int(sweep / dial_segment);
    if (n <= 0)
        return;
    Draw& d = g.draw;
    d.color = c_black;
    d.alpha = 0.7;
    const double step = static_cast<double>(sweep) / n;
    for (int i = 0; i < n; ++i) {
        const double a1 = -i * step, a2 = -(i + 1) * step;
        d.triangle(x, y, x + lengthdir_x(radius, a1), y + lengthdir_y(radius, a1),
                   x + lengthdir_x(radius, a2), y + lengthdir_y(radius, a2));
    }
    // Colour and alpha belong to the shared Draw and outlast this call, so they are put back to
    // opaque white for later drawing.
    d.color = c_white;
    d.alpha = 1;
}

// A whole number as a whole number, a fraction as it is.
std::string number(double v)
{
    char out[32];
    // %g drops trailing zeros and keeps six significant digits: 3.0 gives 3, 2.50 gives 2.5, and
    // 1234567 would give 1.23457e+06.
    std::snprintf(out, sizeof out, "%g", v);
    return out;
}

// The strength written over the icons of the skills that grow by it.
std::optional<std::string> art_label(const ArtEntry& art)
{
    switch (art._type) {
    case art_damage:
        return "+" + number(art.damage);
    case art_regeneration:
        return "x" + number(art.rank);
    case art_rate_of_fire:
        return "+" + number(art.boost);
    case art_respawn:
        return "x" + number(art.count);
    default:
        return std::nullopt;
    }
}

// A point of a card, `dx`, `dy` from its picture's centre at scale 1, turned with the picture.
std::pair<double, double> card_point(double cx, double cy, double dx, double dy, double p,
                                     double angle)
{
    // The offset is turned as a length and a direction. At angle 0, an offset of 48, -48 with p
    // 0.5 lands 24 right of and 24 above the centre.
    const double length = point_distance(0, 0, dx, dy) * p;
    const double a = point_direction(0, 0, dx, dy) + angle;
    return {cx + lengthdir_x(length, a), cy + lengthdir_y(length, a)};
}

// The icon frame of each weapon type; none for the others.
std::optional<int> weapon_type_frame(int type)
{
    switch (type) {
    case weapon_blaster:
        return 0;
    case weapon_rocket:
        return 1;
    case weapon_railgun:
        return 2;
    case weapon_bfg:
        return 3;
    case weapon_laser:
        return 4;
    case weapon_grenade:
        return 5;
    default:
        return std::nullopt;
    }
}

void draw_equip_badge(button& self, const WeaponCard& card, double cx, double cy, double p)
{
    Game& g = self.game();
    // With equip state, the card of ds_weapon's current weapon gets an animated badge; other cards
    // hand their state to sc_anim_equip_max and draw none. Without it, the weapon held by the
    // first actor gets a still badge.
    if (card.equip) {
        if (self.name_id != g.ds_weapon.current) {
            sc_anim_equip_max(*card.equip);
            return;
        }
        const auto [size, alpha] = sc_anim_equip(*card.equip);
        sprite(g, "s_ui_equip", 0, cx, cy, 0.5 * p * size, 0, c_white, 0.7 * alpha);
        return;
    }
    const actor* hero = g.first<actor>();
    if (hero && hero->weapon == self.name_id)
        sprite(g, "s_ui_equip", 0, cx, cy, 0.5 * p, 0, c_white, 0.7);
}

// The gun's strength class: a skull, then a bar for each rank, at least three with the empty
// ones beyond its rank.
void draw_rank(Game& g, double x, double y, double s, int rank)
{
    sprite(g, "s_ui_kill", 0, x - 16 * s, y, 0.8 * s);
    // Rank 2 draws two filled bars and one empty; rank 5 draws five filled, since the row grows
    // past three.
    for (int i = 1; i <= std::max(3, rank); ++i)
        sprite(g, "s_ui_bar", i <= rank ? 1 : 0, x + i * 48 * s, y, s);
}

void draw_gun(Game& g, const std::string& skin, double cx, double cy, double p, double angle)
{
    const SpriteId id = g.sprites.find(skin);
    if (id == no_sprite)
        return;
    // The shadow goes first so the gun covers it. Its offset scales with p but ignores the angle,
    // so it falls to the lower right however the card is tilted.
    g.draw.silhouette(id, 0, cx + 12 * p, cy + 12 * p, p, p, angle, c_black, 0.4);
    g.draw.sprite(id, 0, cx, cy, p, p, angle);
}

} // namespace

void sc_draw_bar_controller(Game& g, bool hero_bar)
{
    for (actor* hero : g.all<actor>())
        if (hero->visible && hero_bar && !g.win)
            sc_draw_bar(*hero);
    // Arena shows a bar over each visible creature, other modes only over hurt ones. Bosses are
    // left out, as their bar comes from sc_draw_bar_boss_ui. Launchers must be hurt in arena too.
    const bool arena = g.game_mode == mode_arena;
    g.with(kind_of<creature>(), [&](Instance& i) {
        Entity& e = i.as<Entity>();
        if (e.visible && !is_boss(e) && (arena || hurt(e)))
            sc_draw_bar(e);
    });
    g.with(named_obj_launcher(), [&](Instance& i) {
        Entity& e = i.as<Entity>();
        if (e.visible && hurt(e))
            sc_draw_bar(e);
    });
}

void sc_draw_bar(Entity& self)
{
    Game& g = self.game();
    const double cx = self.x + self.bar_x, cy = self.y + self.bar_y;
    BarBox box{cx - self.bar_width / 2, cy - self.bar_height / 2, cx + self.bar_width / 2,
               cy + self.bar_height / 2};
    const bool hero = self.is<actor>();
    const bool full = self._health >= self.health_max;
    // Skipping the health bar does not move the box, so the shield bar keeps its usual height
    // above an empty slot.
    if (!(hero && full && g.game_mode == mode_speedrun))
        bar(g, box, percent(self._health, self.health_max), c_black, c_bar_health_low,
            c_bar_health_high);
    // A shield that can regenerate keeps its bar at zero, so the stack does not jump as it empties
    // and refills.
    if (self._shield > 0 || self.shield_regen > 0) {
        box.up();
        bar(g, box, percent(self._shield, self.shield_max), c_black, c_bar_shield, c_bar_shield);
    }
    if (!hero)
        return;
    if (self.skill_jetpack) {
        const JetpackRecord& jet = self.as<actor>().ds_jetpack;
        box.up();
        bar(g, box, percent(jet.charge, jet.charge_def), c_black, c_bar_jetpack, c_bar_jetpack);
    }
    draw_skill_time(g, self.x, box);
}

void sc_draw_bar_boss_ui(Game& g, double x, double y, const Entity& boss)
{
    Draw& d = g.draw;
    // Health takes 24 units of height from y - 8 down, and the shield bar ends at y - 8, so the
    // two touch.
    d.bar(x + 108, y - 8, x + 300, y + 16, percent(boss._health, boss.health_max), c_black,
          c_bar_health_low, c_bar_health_high, true, true);
    if (boss._shield > 0 || boss.shield_regen > 0)
        d.bar(x + 108, y - 16, x + 300, y - 8, percent(boss._shield, boss.shield_max), c_black,
              c_bar_shield, c_bar_shield, true, true);
}

void sc_draw_cursor(Entity& hero, bool finish_open)
{
    Game& g = hero.game();
    if (g.win)
        return;
    switch (g.game_mode) {
    case mode_stage:
    case mode_intro:
        return cursor_stage(g, hero, finish_open);
    case mode_speedrun:
        return cursor_speedrun(g, hero);
    case mode_arena:
        g.with(kind_of<enemy>(), [&](Instance& e) { sc_draw_cursor_math(hero, e); });
        return;
    default:
        return;
    }
}

void sc_draw_cursor_math(Entity& hero, const Instance& target, std::optional<double> angle)
{
    Game& g = hero.game();
    // The distance is capped at half the view height, then shortened by cursor_inset: in a view
    // 720 high, a target 1000 away counts as 360 before the inset. Close to the target, d falls
    // below cursor_min and the arrow disappears.
    const double d =
        std::min(point_distance(hero.x, hero.y, target.x, target.y), g.view.height / 2) -
        cursor_inset;
    if (d < cursor_min)
        return;
    // A passed angle of 0 is kept, as value_or looks only at whether one was given.
    const double a = angle.value_or(point_direction(hero.x, hero.y, target.x, target.y));
    sprite(g, "s_ui_cursor", 0, hero.x + lengthdir_x(d, a), hero.y + lengthdir_y(d, a), 1, a);
}

void sc_draw_kill(Game& g, double x, double y, const CounterStyle& style, bool finish_open)
{
    sprite(g, "s_ui_kill", 0, x, y, 0.5 * style.scale, 0, c_white, style.alpha);
    if (g.level == g.ds_stage.level)
        return draw_boss_counter(g, x, y, style.scale, finish_open);
    draw_count(g, x, y, style, g.kill, g.kill_max);
}

void sc_draw_kill_intro(Game& g, double x, double y, double scale, int count)
{
    sprite(g, "s_ui_kill", 0, x - 48 * scale, y, 0.5 * scale);
    sc_draw_text(g, std::to_string(count), x, y,
                 {.scale = 0.75 * scale, .halign = align_left, .font = font_2});
}

void sc_draw_key(Game& g, double x, double y, const CounterStyle& style)
{
    sprite(g, "s_obj_key", 0, x, y, style.scale, 0, c_white, style.alpha);
    draw_count(g, x, y, style, g.key.current, g.key.total);
}

void sc_draw_frag(Game& g, double x, double y, double scale)
{
    sprite(g, "s_ui_frag", g.frag[0] < g.frag[1] ? 1 : 0, x, y, 0.5 * scale, 0, c_white, 0.7);
    sc_draw_text(g, std::to_string(g.frag[0]), x - 24 * scale, y, {.scale = 0.6 * scale});
    sc_draw_text(g, std::to_string(g.frag[1]), x + 24 * scale, y, {.scale = 0.45 * scale});
    sprite(g, "s_ui_kill", 0, x + 72 * scale, y, 0.5 * scale);
    sc_draw_text(g, std::to_string(g.kill_max), x + 96 * scale, y,
                 {.scale = 0.5 * scale, .halign = align_left, .font = font_2});
}

void sc_draw_money(Game& g, long long amount, int type, double x, double y, const MoneyStyle& style)
{
    sc_draw_text(g, sc_text_form_3dec(amount), x, y,
                 {.scale = style.scale,
                  .color = style.color,
                  .alpha = style.alpha,
                  .halign = align_left,
                  .font = style.font});
    const MoneyRecord* money = sc_money_ds(g, type);
    // A missing money record or skin loses only the icon; the amount is already drawn. The icon
    // stands left of the left-aligned text, so a longer amount does not push it.
    const SpriteId icon = money ? g.sprites.find(money->skin) : no_sprite;
    if (icon != no_sprite)
        g.draw.sprite(icon, style.icon_frame, x - 48 * style.scale, y, 1.3 * style.scale,
                      1.3 * style.scale, 0, style.icon_color, style.alpha);
}

std::optional<int> sc_draw_art_sweep(const control_skill& s)
{
    // While running, the sweep is the time left: a timer of 300 with 75 run gives 270 degrees.
    // Otherwise it is the share held in _skill_reload: 25 of 100 gives 90.
    const double part = s.skill_active ? s.skill_timer - s._skill_timer : s._skill_reload;
    const double whole = s.skill_active ? s.skill_timer : s.skill_reload;
    if (whole <= 0) // no recharge, or an instant skill (`none`) running
        return std::nullopt;
    return round_even_int(360 * std::clamp(part / whole, 0.0, 1.0));
}

void sc_draw_art(Instance& self, std::string_view art, double x, double y, double scale)
{
    Game& g = self.game();
    const ArtEntry* entry = g.ds_art.find(art);
    if (!entry)
        return;
    // A control_skill gets the dial and no backdrop, even when it has no sweep; others get the
    // tinted backdrop. Both come before the icon, which must lie on top.
    if (self.is<control_skill>()) {
        if (std::optional<int> sweep = sc_draw_art_sweep(self.as<control_skill>()))
            draw_dial(g, x, y, 72 * scale, *sweep);
    } else if (std::optional<Color> tint = art_back_tint(g)) {
        sprite(g, "s_art_bg", entry->skin_back, x, y, 1.4 * scale, 0, *tint);
    }
    sprite(g, entry->skin, 0, x, y, scale);
    if (std::optional<std::string> label = art_label(*entry))
        sc_draw_text(g, *label, x, y - 72 * 0.6 * scale, {.scale = 0.6 * scale});
}

void sc_draw_weapon_ui(button& self, const WeaponCard& card)
{
    Game& g = self.game();
    const WeaponEntry* gun = g.ds_weapon.find(self.name_id);
    if (!gun)
        return;
    // Growth needs both a selected button and a select state on the card; otherwise p stays 0.75.
    // Offsets, icons and text all multiply by p, so the whole card scales together.
    const double p = self.select && card.select ? 1.25 * sc_anim_select(*card.select) : 0.75;
    const double cx = self.x + card.x_add * p, cy = self.y + card.y_add * p;
    const bool shop = card.equip != nullptr;
    if (!self.select)
        sprite(g, "s_art_bg", card.skin_back, cx, cy, p, 0,
               screen_shown(g) == screen_shop_weapon ? c_weapon_back_shop : c_black);
    draw_equip_badge(self, card, cx, cy, p);
    draw_gun(g, gun->skin, cx, cy, p, self.angle);
    if (self.select) {
        // These offsets are not turned with the gun, unlike the lock and name below, which go
        // through card_point.
        if (std::optional<int> frame = weapon_type_frame(gun->_type))
            sprite(g, "s_weapon_type", *frame, cx + 48 * p, cy + 24 * p, 0.7 * p);
        draw_rank(g, cx - 48 * p, cy + 48 * p, 0.33 * p, gun->rank);
    }
    if (shop && !g.ds_weapon.owns(self.name_id)) {
        const auto [lx, ly] = card_point(cx, cy, 96, 32, p, self.angle);
        sprite(g, "s_ui_lock", 0, lx, ly, 0.7 * p, 5);
    }
    if (self.select) {
        const auto [nx, ny] = card_point(cx, cy, 48, -48, p, self.angle);
        sc_draw_text(g, gun->name, nx, ny, {.scale = 0.4 * p, .angle = self.angle, .font = font_2});
    }
}

void sc_draw_finish_count(Game& g, double x, double y, double alpha)
{
    const CounterStyle style{.scale = 0.8, .color = c_black, .alpha = alpha, .font = font_2};
    // finish_open is passed as false, so a boss level shows the boss and not the finish icon.
    // Modes other than stage and speedrun draw nothing.
    if (g.game_mode == mode_stage)
        sc_draw_kill(g, x - 24, y, style, false);
    else if (g.game_mode == mode_speedrun)
        sc_draw_key(g, x - 24, y, style);
}

} // namespace qx3
