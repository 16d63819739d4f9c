/*
 * Feeds enemies into a level from spawner objects, first in one opening burst and then in timed
 * waves. Creation takes the timings from the spawn table and builds the enemy list; each step then
 * may release enemies, tests whether the spawner is spent, and updates its look and its waking.
 * The spawners of a stage depend on each other: they split the kill goal between them, and the
 * last one left live loses its limit so that it can make up a shortfall. A boss level bypasses the
 * waves and gets its boss while the spawners are being created.
 */
#include "combat/spawner.h"

#include "combat/creature.h"
#include "engine/maths.h"
#include "presentation/animation.h"
#include "presentation/effects.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/obj_wall.h"
#include "world/ray.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qx3 {
namespace {

constexpr int intro_tier_max = 3;
constexpr int tier_max = 5;

// The walker and flyer of each tier; a tier's list holds its own and the tier below.
Kind walker(int tier)
{
    static const Kind kinds[] = {kind_of<enemy_ground_1>(), kind_of<enemy_ground_2>(),
                                 kind_of<enemy_ground_3>(), kind_of<enemy_ground_4>(),
                                 kind_of<enemy_ground_5>()};
    // The tier must lie in 1 to 5, since it indexes the array directly; sc_spawn_list clamps it
    // before calling.
    return kinds[tier - 1];
}

Kind flyer(int tier)
{
    static const Kind kinds[] = {kind_of<enemy_fly_1>(), kind_of<enemy_fly_2>(),
                                 kind_of<enemy_fly_3>(), kind_of<enemy_fly_4>(),
                                 kind_of<enemy_fly_5>()};
    return kinds[tier - 1];
}

bool boss_level(const Game& g)
{
    return g.game_mode == mode_stage && g.kill_max == 1;
}

// The stage's boss, made once by a spawner drawn from those in the room, awake at once.
void place_boss(obj_spawner& self)
{
    Game& g = self.game();
    const StageEntry* stage = g.ds_stage.find(g.ds_stage.current);
    const Kind boss = stage ? kinds::find(stage->boss) : no_kind;
    // Each spawner of a boss level calls this, so the count stops the later ones once the boss
    // exists. A stage whose boss has no known kind gets none.
    if (!boss || g.count(boss) > 0)
        return;
    Instance* chosen = g.random_pick(kind_of<obj_spawner>());
    if (!chosen)
        return;
    const auto& s = chosen->as<obj_spawner>();
    Instance& made = g.create(boss, s.x + s.spawn_dx, s.y + s.spawn_dy);
    if (made.is<Entity>())
        made.as<Entity>()._sleep_timer = 0;
}

int live_spawners(const Game& g)
{
    int n = 0;
    for (const obj_spawner* s : g.all<obj_spawner>())
        n += s->destroy ? 0 : 1;
    return n;
}

} // namespace

int sc_spawn_tier(int stage, int stages)
{
    // Stage 10 of 20 gives 2.5 and so tier 3; stage 1 of 20 gives 0.25, which rounds to 0 and is
    // raised to 1 below. The small addend keeps a half that floating point leaves just short from
    // rounding down.
    const double tier = std::round(5.0 * stage / std::max(1, stages) + 0.001);
    return std::clamp(static_cast<int>(tier), 1, tier_max);
}

void sc_spawn_list(obj_spawner& self, int n)
{
    const Game& g = self.game();
    // In the intro n is the spawner's own rising level, cut at 3; otherwise it is a stage number
    // mapped to a tier. Tier 4 lists walker 3, flyer 3, walker 4 and flyer 4, while tier 1 has
    // nothing below it and lists two kinds.
    const int tier = g.game_mode == mode_intro ? std::clamp(n, 1, intro_tier_max)
                                               : sc_spawn_tier(n, g.ds_stage.stage);
    self.spawn_list.clear();
    if (tier > 1)
        self.spawn_list = {walker(tier - 1), flyer(tier - 1)};
    self.spawn_list.push_back(walker(tier));
    self.spawn_list.push_back(flyer(tier));
}

void obj_spawner::on_create()
{
    Game& g = game();
    const SpawnTable& t = g.ds_spawn;
    active_distance = t.active_distance;
    reload_wave = static_cast<int>(t.reload_wave);
    reload_spawn = static_cast<int>(t.reload_spawn);
    spawn_wave = static_cast<int>(t.spawn_wave);
    spawn_start = spawn_wave;
    enemy_max = static_cast<int>(t.enemy_max);
    if (sprite == no_sprite)
        sprite = g.sprites.find("s_obj_spawner");
    sc_anim_jelly_set(g, ds_anim_jelly, 0.15, 0.015);
    if (g.game_mode == mode_intro) {
        spawn_total = none;
        sc_spawn_list(*this, list_level);
        return;
    }
    // In the remaining modes the list is left unbuilt, and sc_spawn releases nothing from an empty
    // list.
    if (g.game_mode != mode_stage)
        return;
    sc_spawn_list(*this, g.ds_stage.current);
    if (boss_level(g)) {
        spawn_total = spawn_start = spawn_wave = 0;
        place_boss(*this);
        timer[timer_spawner_vanish] = 1;
        return;
    }
    // The share is fixed from the spawners counted at this moment. With 10 kills and 3 spawners
    // each gets 3, which makes 9, and the last live one supplies the rest once spent_test lifts
    // its limit.
    const int spawners = std::max(1, g.count(kind_of<obj_spawner>()));
    spawn_total = round_even_int(static_cast<double>(g.kill_max) / spawners);
}

void obj_spawner::on_timer(int n)
{
    if (n == timer_spawner_vanish)
        game().destroy(*this);
}

bool obj_spawner::may_spawn() const
{
    const Game& g = game();
    return !destroy && active && !g.pause && !g.win && !g.crash &&
           g.count(kind_of<enemy>()) < enemy_max;
}

void obj_spawner::on_step()
{
    // Releasing comes before the test, so a spawner that reaches its share is marked spent in the
    // same step. Waking comes last, so a spawner woken now starts its timing on the next step.
    if (may_spawn())
        sc_spawn_math(*this);
    spent_test();
    look();
    wake();
}

// The last spawner still live goes on without a limit until the goal is reached.
void obj_spawner::spent_test()
{
    if (destroy)
        return;
    const Game& g = game();
    destroy = g.win || (spawn_total != none && _spawn_total >= spawn_total) ||
              (g.game_mode == mode_stage && (g.kill >= g.kill_max || g.kill_max == 1));
    // This spawner is already marked here, so the count covers just the others. If two reach their
    // share in the same step, the first to run lifts the limit of the second, which then goes on.
    if (!destroy || live_spawners(g) != 1)
        return;
    for (obj_spawner* s : g.all<obj_spawner>())
        if (!s->destroy)
            s->spawn_total = none;
}

void obj_spawner::look()
{
    if (!destroy) {
        sc_anim_jelly(ds_anim_jelly);
        return;
    }
    // The flag makes the change happen once; without it the scale would shrink by a quarter on
    // every step and the sound would repeat.
    if (anim_end)
        return;
    anim_end = true;
    skin_scale *= 0.75;
    frame = 1;
    sc_sound(game(), {sound_beat}, this);
}

void obj_spawner::wake()
{
    // Waking is one way: a spawner that is awake stays so when the hero moves off or is gone.
    if (active)
        return;
    const Instance* hero = game().first(kind_of<actor>());
    active = hero && point_distance(x, y, hero->x, hero->y) < active_distance;
}

void sc_spawn_math(obj_spawner& self)
{
    // The whole burst comes out in a single step after reload_start has run down. Calls happen
    // just on steps where may_spawn holds, so a pause or a full room freezes these counters rather
    // than resetting them.
    if (self.spawn_start != 0) {
        if (self.reload_start > 0) {
            --self.reload_start;
            return;
        }
        for (; self.spawn_start > 0; --self.spawn_start) {
            ++self._spawn_total;
            sc_spawn(self);
        }
        return;
    }
    // With a wave delay of 180, a spawn delay of 12 and waves of 3, 180 calls pass first, then
    // enemies appear on the 12th, 24th and 36th call after that, and both wave counters return to
    // 0.
    if (self._reload_wave != self.reload_wave) {
        ++self._reload_wave;
        return;
    }
    if (++self._reload_spawn < self.reload_spawn)
        return;
    self._reload_spawn = 0;
    ++self._spawn_wave;
    ++self._spawn_total;
    sc_spawn(self);
    if (self._spawn_wave < self.spawn_wave)
        return;
    self._reload_wave = 0;
    self._spawn_wave = 0;
    // With list_wave at 3, every third finished wave raises the intro's level. The level itself
    // keeps rising, but the list stops changing at tier 3.
    if (self.game().game_mode != mode_intro || ++self._list_wave < self.list_wave)
        return;
    self._list_wave = 0;
    ++self.list_level;
    sc_spawn_list(self, self.list_level);
}

void sc_spawn(obj_spawner& self)
{
    if (self.spawn_list.empty())
        return;
    Game& g = self.game();
    const Kind kind = g.random.pick(std::span<const Kind>(self.spawn_list));
    const double a = g.random.irange(0, 360);
    const double x = self.x + self.spawn_dx + lengthdir_x(self.spawn_radius, a);
    const double y = self.y + self.spawn_dy + lengthdir_y(self.spawn_radius, a);
    g.create(kind, x, y);
    sc_particle_wave(g, x, y, g.ds_respawn.particle_raduis, g.ds_color.respawn);
    sc_sound(g, {"snd_spawn_1"}, &self);
}

void obj_spawner::draw_body()
{
    if (sprite == no_sprite)
        return;
    // Width is multiplied and height divided by the same factor, so the wobble keeps the area:
    // 1.25 draws it 1.25 times as wide and 0.8 times as high.
    const double q = ds_anim_jelly.scale;
    game().draw.sprite(sprite, frame, x, y, xscale * skin_scale * q, yscale * skin_scale / q,
                       angle);
}

void obj_spawner::on_draw()
{
    draw_body();
}

void obj_spawner::describe(ValueMap& fields) const
{
    fields["active"] = active ? 1.0 : 0.0;
    fields["destroy"] = destroy ? 1.0 : 0.0;
    fields["spawn_total"] = static_cast<double>(spawn_total);
    fields["_spawn_total"] = static_cast<double>(_spawn_total);
    fields["spawn_start"] = static_cast<double>(spawn_start);
    fields["list_level"] = static_cast<double>(list_level);
}

void obj_spawner_air::on_create()
{
    obj_spawner::on_create();
    Game& g = game();
    spawn_dx = 0;
    spawn_dy = 0;
    // The base has just filled in the ground sprite where none was set, so this swaps only that
    // default and keeps a sprite chosen elsewhere.
    if (sprite == g.sprites.find("s_obj_spawner"))
        sprite = g.sprites.find("s_obj_spawner_air");
    angle += g.random.irange(-15, 15);
}

// The thread reaches up to the ceiling, found once the room's walls all stand.
void obj_spawner_air::on_room_start()
{
    Game& g = game();
    const SpriteId thread = g.sprites.find("s_obj_spawner_spider");
    const double h = thread == no_sprite ? 1 : g.sprites[thread].height;
    const double ceiling = sc_math_ray(*this, kind_of<obj_wall_static>(), 90)[1];
    asset_y = ceiling + h;
    // With a thread sprite 32 high, a ceiling at 100 and the spawner at 420, the top piece sits at
    // 132 and the stretched piece gets scale 288 / 32 = 9. The fallback height of 1 keeps the
    // division defined when the sprite is missing.
    asset_scale = (y - ceiling - h) / h;
}

void obj_spawner_air::on_draw()
{
    Game& g = game();
    const SpriteId thread = g.sprites.find("s_obj_spawner_spider");
    if (thread != no_sprite) {
        g.draw.sprite(thread, 0, x, asset_y, 1, 1, 0);
        g.draw.sprite(thread, 1, x, y, 1, asset_scale, 0);
    }
    draw_body();
}

} // namespace qx3
