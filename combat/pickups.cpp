/*
 * Turns a fighter's death into things in the level: meat or a corpse, falling debris, and pickups
 * with money. The routines are independent and leave the choice between them to the caller; they
 * read the fighter's place, look and kind, so it must still exist when they run. Thrown bodies
 * share one launch routine, and blood colour is looked up in one place. Banking is the other end
 * of the money's path, adding what still lies in the level to the totals.
 */
#include "combat/pickups.h"

#include "combat/boss.h"
#include "combat/obj_body.h"
#include "combat/obj_item.h"
#include "combat/obj_meat.h"
#include "core/cost_table.h"
#include "core/game.h"
#include "core/particle_table.h"
#include "engine/maths.h"
#include "presentation/effects.h"
#include "presentation/particle_actor_replay.h"
#include "presentation/sound.h"
#include "world/actor.h"
#include "world/entity_setup.h"

#include <cmath>

namespace qx3 {

// Every coin still lying in the level is banked at the hero's money power, once.
void sc_money_bank(Game& g)
{
    const Instance* hero = g.first(kind_of<actor>());
    // With no hero in the level the coins count at face value.
    const double power = hero ? hero->as<actor>().money_power : 1;
    for (obj_item_gold* coin : g.all<obj_item_gold>()) {
        // Each coin is rounded by itself, halves upward: a count of 7 at power 1.5 is 10.5 and
        // banks 11.
        const int c = static_cast<int>(std::lround(coin->item_count * power));
        sc_money_add(g, coin->money_type, c);
        if (MoneyRecord* money = sc_money_ds(g, coin->money_type))
            money->earn += c;
        // The coin itself stays, but with a count of zero a later call adds nothing for it.
        coin->item_count = 0;
    }
}

void sc_item_name_set(Instance& pickup, const std::string& item_name)
{
    if (pickup.is<obj_item>())
        pickup.as<obj_item>().item_name = item_name;
}

void sc_drop_speed(Entity& self)
{
    Game& g = self.game();
    // Between 30 and 150 degrees the sine is at least 0.5, so the throw goes upward, leaning left
    // or right.
    const double d = g.random.irange(30, 150);
    // Reads vspeed_max, which must be set before the call. With 20, a throw at 90 degrees has a
    // speed of 7.5 to 10, one at 30 degrees 7.5 to 8.75.
    const double s = self.vspeed_max / 2 *
                     (0.75 + g.random.range(0, 0.25) * std::max(0.0, std::sin(d * pi / 180)));
    self._hspeed = s * std::cos(d * pi / 180);
    self._vspeed = -s * std::sin(d * pi / 180);
}

namespace {

constexpr int meat_blood = 20, meat_most = 16, meat_chunks = 3, kill_drop_most = 8;
constexpr double boss_gore_scale = 1.3, boss_gore_wave = 320;
constexpr double chunk_size = 36, boss_chunk_size = 54;

bool is_boss(const Entity& self)
{
    return self.is<boss_ground>() || self.is<boss_fly>();
}

template <class Pickup> Pickup& drop(Entity& self)
{
    auto& item = self.game().create<Pickup>(self.x, self.y);
    item.respawn = false;
    sc_drop_speed(item);
    return item;
}

// `count` coins of a money type, each worth a draw of its range times the stage's power.
void coins(Entity& self, int type, int count, CostTable::Range range, double power)
{
    Game& g = self.game();
    for (int n = 0; n < count; ++n) {
        // A crystal is a kind of gold coin, so one reference serves both and the count is set in
        // the same way.
        obj_item_gold& coin =
            type == money_crystal ? drop<obj_item_crystal>(self) : drop<obj_item_gold>(self);
        // Rounded to whole money after scaling: a draw of 7 at power 1.2 is 8.4 and gives 8.
        coin.item_count = std::round(g.random.irange(range.min, range.max) * power);
    }
}

// Pieces of gore for the hero and the arena's fighters, more and larger for a boss with a
// wave of its blood; none for the crowd of a stage.
Color blood_of(const Entity& self)
{
    if (self.is<actor>())
        return self.as<actor>().blood;
    // White stands in for a fighter that is neither the hero nor a creature.
    return self.is<creature>() ? self.as<creature>().blood : c_white;
}

void gore(Entity& self, Color c)
{
    Game& g = self.game();
    // Tested before the game mode, so a boss leaves its gore in a stage as well.
    if (is_boss(self)) {
        for (int n = 0; n < 3; ++n)
            particle_meat_create(g, self.x, self.y, c, boss_gore_scale);
        sc_particle_wave(g, self.x, self.y, boss_gore_wave, c);
        return;
    }
    if (!self.is<actor>() && g.game_mode != mode_arena)
        return;
    for (int n = g.random.irange(2, 3); n > 0; --n)
        particle_meat_create(g, self.x, self.y, c, 1);
}

} // namespace

void sc_drop_meat(Entity& self)
{
    Game& g = self.game();
    const Color c = blood_of(self);
    // The limit on lying chunks stops only the chunks; gore, blood and sound follow in any case.
    sc_drop_meat_chunks(self, c);
    gore(self, c);
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood, self.x, self.y, meat_blood, c);
    sc_sound(g, {"snd_crash_1", "snd_crash_2", "snd_crash_3"}, &self);
}

void sc_drop_meat_chunks(Entity& self, Color blood)
{
    Game& g = self.game();
    // Tested once for the whole throw, not for each chunk: with 15 lying, all three are still made
    // and 18 lie.
    if (g.count(kind_of<obj_meat>()) >= meat_most)
        return;
    const double size = is_boss(self) ? boss_chunk_size : chunk_size;
    for (int n = 0; n < meat_chunks; ++n) {
        auto& chunk = g.create<obj_meat>(self.x, self.y);
        chunk.mark = blood;
        // The size set here is also the drawn size, since obj_meat scales its sprite to its width.
        sc_param_body(chunk, size, size);
        sc_drop_speed(chunk);
    }
}

// The corpse wears the fighter's drawn look: a walker's squash and swing, a flyer's wobble.
void sc_drop_body(Entity& self)
{
    Game& g = self.game();
    const Color c = blood_of(self);
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood, self.x, self.y, meat_blood, c);
    sc_sound(g, {"snd_crash_1", "snd_crash_2", "snd_crash_3"}, &self);
    const bool flyer = self.is<creature>() && self.as<creature>().creature_type == kind_fly;
    auto& body = g.create<obj_body>(self.x, self.y);
    body.sprite = self.sprite;
    if (self.sprite != no_sprite)
        body.frame = g.random.irange(0, std::max(1, self.sprite_info().frames) - 1);
    body.depth = self.depth;
    body.tint = self.blend;
    // Width is multiplied and height divided by the same wobble, so a scale of 1.25 draws the
    // corpse 1.25 wide and 0.8 high. The scale must not be zero. A flyer takes its facing from
    // frame_sign and a walker from ds_anim_frame, so the two branches can't share that line.
    if (flyer) {
        const double s = self.skin_scale * self.ds_anim_jelly.scale;
        body.xscale = s * self.frame_sign;
        body.yscale = self.skin_scale / self.ds_anim_jelly.scale;
        body.angle = self.skin_angle;
        return;
    }
    const double worm = self.ds_anim_worm.scale;
    body.xscale = self.skin_scale * worm * self.ds_anim_frame.frame_sign;
    body.yscale = self.skin_scale / worm;
    body.angle = self.ds_anim_angle.angle;
    // Only a walker's corpse is moved down, by half the fighter's height; a flyer has returned
    // above.
    body.y += self.height / 2;
}

void sc_cap(Entity& self)
{
    Game& g = self.game();
    std::vector<std::string> caps;
    // The hero and his replay can wear several caps, a creature at most one; any other fighter
    // leaves the list empty and drops nothing.
    if (self.is<actor>())
        caps = self.as<actor>().cap;
    else if (self.is<particle_actor_replay>())
        caps = self.as<particle_actor_replay>().cap;
    else if (self.is<creature>() && !self.as<creature>().cap.empty())
        caps = {self.as<creature>().cap};
    for (const std::string& cap : caps) {
        const SpriteId sprite = g.sprites.find(cap);
        // Skips just this cap; the others in the list still fall.
        if (cap == "none" || sprite == no_sprite)
            continue;
        SpriteDraw look{.sprite = sprite, .x = self.x, .y = self.y};
        look.xscale = look.yscale = self.skin_scale;
        particle_drop_create(g, look, self.depth);
    }
}

void sc_drop_weapon(Entity& self)
{
    Game& g = self.game();
    // A fighter needs both a weapon and a skin that is found, otherwise nothing falls.
    const SpriteId skin = self.weapon_skin.empty() ? no_sprite : g.sprites.find(self.weapon_skin);
    if (self.weapon.empty() || skin == no_sprite)
        return;
    SpriteDraw look{.sprite = skin, .x = self.x + self.weapon_x, .y = self.y + self.weapon_y};
    look.xscale = look.yscale = self.weapon_scale;
    look.angle = self.weapon_angle;
    particle_drop_create(g, look, self.depth);
}

// The drop skill's pickups, never more than eight of the counted kind lying at once.
void sc_kill_drop(Entity& self)
{
    Game& g = self.game();
    const std::string& item = g.kill_drop_item;
    if (item != "weapon" && item != "health")
        return;
    // The inner maximum keeps the range valid when kill_drop_max is zero or less.
    int n = g.random.irange(1, std::max(1, g.kill_drop_max));
    if (g.random.irange(0, 100) > g.kill_drop_chance)
        n = 0;
    const bool weapon = item == "weapon";
    // One draw settles shield or health for the whole batch, so a single kill never mixes the two.
    const bool shield = !weapon && g.random.irange(0, 1) == 1;
    const Kind counted = weapon ? kind_of<obj_item_weapon_drop>() : kind_of<obj_item_health>();
    if (g.count(counted) >= kill_drop_most)
        return;
    for (; n > 0; --n) {
        if (weapon)
            drop<obj_item_weapon_drop>(self);
        else if (shield)
            drop<obj_item_shield>(self);
        else
            drop<obj_item_health>(self);
    }
}

void sc_drop_money(Entity& self)
{
    Game& g = self.game();
    const auto& settings = g.ds_cost.drop;
    if (is_boss(self)) {
        // Level 1 gives a power of 1; level 11 with a drop_power of 10 gives 1 + 10 * 10 / 100 =
        // 2.
        const double power = 1 + (g.level - 1) * settings.boss.drop_power / 100.0;
        coins(self, money_gold, settings.boss.count[money_gold], settings.boss.cost[money_gold],
              power);
        coins(self, money_crystal, settings.boss.count[money_crystal],
              settings.boss.cost[money_crystal], power);
        return;
    }
    // An ordinary enemy leaves a single coin, crystal or gold, whose worth does not grow with the
    // level.
    const bool crystal = g.random.irange(0, 100) <= settings.enemy.chance;
    const int type = crystal ? money_crystal : money_gold;
    coins(self, type, 1, settings.enemy.cost[type], 1);
}

} // namespace qx3
