#include "ui/hud.h"

#include "combat/creature.h"
#include "core/game.h"
#include "core/hook_log.h"
#include "core/kind_names.h"
#include "core/money.h"
#include "engine/maths.h"
#include "ui/control_skill.h"
#include "ui/text.h"
#include "world/actor.h"
#include "world/obj_key.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qx3 {
namespace {

// A share as a bar's percentage; nothing to share (a maximum of 0 or `none`) fills nothing.
double percent(double part, double whole)
{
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
    return percent(s.skill_timer - s._skill_timer, s.skill_timer);
}

// The skill's icon beside the bar waits for the skill table, which has no pictures yet.
void draw_skill_time(Game& g, BarBox& box)
{
    const control_skill* s = g.first<control_skill>();
    if (!s || !s->skill_active || !timed_skill(s->skill_type) || s->skill_timer == none)
        return;
    box.up();
    bar(g, box, skill_left(*s), c_bar_skill_back, c_bar_skill, c_bar_skill);
}

// Counts drawn as "count/goal": the count right-aligned and the goal left-aligned at one
// point past the icon, so the pair stays put as the count grows.
void draw_count(Game& g, double x, double y, const CounterStyle& s, int count, int goal)
{
    const std::string n = std::to_string(count);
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

void sprite(Game& g, const char* name, double frame, double x, double y, double scale,
            double angle = 0, Color tint = c_white, double alpha = 1)
{
    const SpriteId id = g.sprites.find(name);
    if (id != no_sprite)
        g.draw.sprite(id, frame, x, y, scale, scale, angle, tint, alpha);
}

// Stand-in: the stage's boss portrait.
void sc_boss_avatar(Game& g, double /*x*/, double /*y*/, double /*scale*/)
{
    hook_note(g, "sc_boss_avatar");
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

void cursor_stage(Game& g, Entity& hero, bool finish_open)
{
    if (finish_open) {
        if (Instance* finish = g.first(named_obj_finish()))
            sc_draw_cursor_math(hero, *finish);
        return;
    }
    if (Instance* target = g.find(hero._target_shoot)) {
        sc_draw_cursor_math(hero, *target, hero.weapon_angle);
        return;
    }
    if (Instance* spawner = nearest(g, hero, named_obj_spawner(), [](Instance&) { return true; }))
        return sc_draw_cursor_math(hero, *spawner);
    if (g.game_mode != mode_intro)
        return;
    if (Instance* study =
            nearest(g, hero, named_obj_checkpoint_study(), [](Instance& i) { return i.visible; }))
        sc_draw_cursor_math(hero, *study);
}

void cursor_speedrun(Game& g, Entity& hero)
{
    Instance* goal = g.key.current < g.key.total
                         ? nearest(g, hero, kind_of<obj_key>(), [](Instance&) { return true; })
                         : g.first(named_obj_finish());
    if (goal)
        sc_draw_cursor_math(hero, *goal);
}

} // namespace

void sc_draw_bar_controller(Game& g, bool hero_bar)
{
    for (actor* hero : g.all<actor>())
        if (hero->visible && hero_bar && !g.win)
            sc_draw_bar(*hero);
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
    if (!(hero && full && g.game_mode == mode_speedrun))
        bar(g, box, percent(self._health, self.health_max), c_black, c_bar_health_low,
            c_bar_health_high);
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
    draw_skill_time(g, box);
}

void sc_draw_bar_boss_ui(Game& g, double x, double y, const Entity& boss)
{
    Draw& d = g.draw;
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
    const double d =
        std::min(point_distance(hero.x, hero.y, target.x, target.y), g.view.height / 2) -
        cursor_inset;
    if (d < cursor_min)
        return;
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
    const SpriteId icon = money ? g.sprites.find(money->skin) : no_sprite;
    if (icon != no_sprite)
        g.draw.sprite(icon, style.icon_frame, x - 48 * style.scale, y, 1.3 * style.scale,
                      1.3 * style.scale, 0, style.icon_color, style.alpha);
}

void sc_draw_finish_count(Game& g, double x, double y, double alpha)
{
    const CounterStyle style{.scale = 0.8, .color = c_black, .alpha = alpha, .font = font_2};
    if (g.game_mode == mode_stage)
        sc_draw_kill(g, x - 24, y, style, false);
    else if (g.game_mode == mode_speedrun)
        sc_draw_key(g, x - 24, y, style);
}

} // namespace qx3
