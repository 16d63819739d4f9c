/*
 * Creates the short-lived effects of the game and keeps the state behind damage numbers and hit
 * flashes. Damage and healing gather in an entity's pending sums, and a step function turns them
 * into floating numbers at a limited rate and starts the flash. The creators make an effect object
 * and then set its look, motion or size, several of them by copying what a body or a drawing
 * showed. sc_particle_damage has to set an entity up before its step function is of use.
 */
#include "presentation/effects.h"

#include "combat/creature.h"
#include "core/game.h"
#include "presentation/particle_actor_finish.h"
#include "presentation/particle_debris.h"
#include "presentation/particle_explosion.h"
#include "presentation/particle_fade.h"
#include "presentation/particle_finish_arrow.h"
#include "presentation/particle_numeric.h"
#include "presentation/particle_wall_chain.h"
#include "presentation/particle_wave.h"
#include "presentation/particles.h"
#include "world/actor.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace qx3 {

namespace {

constexpr Color color_damage_team = 7500543;
constexpr double count_max = 999;
constexpr int number_spread = 24;
constexpr double number_rise = 48;

// Takes the pending sum into `n` when the body may show a number now.
void take_sum(Entity& self, double& sum, bool pending, double& n)
{
    // A number restarts the timer, and until it runs out new hits only add to the sum. Many small
    // hits therefore show as one larger number.
    if (!pending || self._particle_timer != 0)
        return;
    n = sum;
    sum = 0;
    self._particle_timer = self.particle_timer;
}

void show_number(Entity& self, double count)
{
    Game& g = self.game();
    const double x = self.x + g.random.irange(-number_spread, number_spread);
    auto& p = g.create<particle_numeric>(x, self.y - number_rise);
    p.color = count < 0 ? self.particle_color_damage : self.particle_color_health;
    p.count = count;
    p.timer[0] = 1;
}

// A drawn look put on an effect made where it was drawn.
void take_look(Entity& effect, const SpriteDraw& look, double depth)
{
    effect.sprite = look.sprite;
    effect.frame = look.frame;
    // The effect holds the very frame that was drawn instead of playing the animation.
    effect.frame_speed = 0;
    effect.xscale = look.xscale;
    effect.yscale = look.yscale;
    effect.angle = look.angle;
    effect.tint = look.tint;
    effect.depth = depth;
}

// The sprite and frame a body shows, its size and turn, put on an effect of its look.
void copy_look(const Entity& self, Entity& effect)
{
    take_look(effect,
              {.sprite = self.sprite,
               .frame = self.frame,
               .xscale = self.xscale,
               .yscale = self.yscale,
               .angle = self.angle,
               .tint = self.tint},
              self.depth);
}

// A broken brick's last frame, from the brick's middle, turned at random.
void wall_destroy(Entity& self)
{
    Game& g = self.game();
    const Box b = self.box();
    auto& debris = g.create<particle_wall_destroy>((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    copy_look(self, debris);
    // This and the random angle replace what copy_look has just set, so they must come after it. A
    // body without a sprite has no frame count to read.
    if (self.sprite != no_sprite)
        debris.frame = self.sprite_info().frames - 1;
    debris.angle = g.random.range(0, 360);
}

void wall_chain(Entity& self)
{
    const Box b = self.box();
    auto& link =
        self.game().create<particle_wall_chain>((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    copy_look(self, link);
    link.scale_x = self.xscale;
    link.scale_y = self.yscale;
}

void item(Entity& self)
{
    copy_look(self, self.game().create<particle_item>(self.x, self.y));
}

} // namespace

void sc_particle_damage(Entity& self, bool on)
{
    self.particle_damage = on;
    // Sums left from before are dropped, so switching the numbers on or off never shows an old
    // hit.
    self._particle_damage = 0;
    self._particle_health = 0;
    self._particle_timer = 0;
    self.particle_timer = 8;
    const bool team = self.is<actor>() || self.is<friend_creature>();
    self.particle_color_damage = team ? color_damage_team : c_white;
    self.particle_color_health = 3211056;
    if (on)
        sc_shader_damage_set(self);
}

double sc_particle_damage_count(double sum)
{
    // Rounding up makes even a hit of 0.2 show as 1, and the cap stops at 999. The sign is put
    // back afterwards: -12.3 becomes -13.
    const double size = std::min(count_max, std::ceil(std::abs(sum)));
    return sum < 0 ? -size : size;
}

void sc_particle_damage_math(Entity& self)
{
    // A body being destroyed may not get another step, so the wait is cancelled and its last sum
    // can show now.
    if (self.destroying())
        self._particle_timer = 0;
    double n = 0;
    if (self.particle_damage) {
        // Damage goes first. Taking it restarts the timer, so healing from the same step waits for
        // its turn and cannot overwrite n. With a timer of 8, set and counted down in the same
        // step, numbers come 8 steps apart.
        take_sum(self, self._particle_damage, self._particle_damage < 0, n);
        take_sum(self, self._particle_health, self._particle_health > 0, n);
        if (self._particle_timer > 0)
            --self._particle_timer;
        // Damage is negative, so the sign is turned to make a hit positive. Healing arrives
        // negative and starts no flash.
        sc_shader_damage_math(self, -n);
    }
    n = sc_particle_damage_count(n);
    if (n != 0)
        show_number(self, n);
}

void sc_shader_damage_set(Entity& self)
{
    self._sh_color = c_white;
    self.shader_damage_def = 16;
    self.shader_damage = 0;
    self.shader_damage_delay = 16;
}

void sc_shader_damage_math(Entity& self, double hit)
{
    // The counter is a small cycle: zero is ready, above zero flashes, below zero rests. With 16
    // and 16, a hit leaves 15 after its own call, the sixteenth call jumps to -16, and sixteen
    // more bring it back to 0. Hits in between start no new flash.
    if (hit > 0 && self.shader_damage == 0)
        self.shader_damage = self.shader_damage_def;
    if (self.shader_damage < 0) {
        ++self.shader_damage;
    } else if (self.shader_damage > 0 && --self.shader_damage == 0) {
        self.shader_damage = -self.shader_damage_delay;
    }
}

bool sc_shader_damage(Entity& self, bool enabled)
{
    if (!enabled || self.shader_damage <= 0)
        return false;
    // The flat colour is set only when true is returned, so the caller can tell whether its
    // drawing is affected.
    self.world().draw.flat = self._sh_color;
    return true;
}

void effect_create(Entity& self, std::string_view effect)
{
    if (effect == "particle_wall_destroy")
        wall_destroy(self);
    else if (effect == "particle_wall_chain")
        wall_chain(self);
    else if (effect == "particle_item")
        item(self);
    else
        std::cerr << "qx3: no effect object is named " << effect << "\n";
}

void particle_blood_create(Game& g, const BloodDrop& drop)
{
    auto& b = g.create<particle_blood>(drop.x, drop.y);
    // The whole number from 2 to 7 scales the drop's own speed, so drops of one burst spread out.
    b.set_motion(drop.direction, g.random.irange(2, 7) * drop.speed);
    b.size = g.random.range(1, 2) * drop.size;
    b.color = drop.color;
}

void particle_meat_create(Game& g, double x, double y, Color color, double scale)
{
    auto& m = g.create<particle_meat>(x, y);
    m.tint = m.blend = color;
    m.scale = scale;
    m.xscale = m.yscale = g.random.range(1, 2) * scale;
}

void particle_drop_create(Game& g, const SpriteDraw& look, double depth)
{
    auto& d = g.create<particle_drop>(look.x, look.y);
    take_look(d, look, depth);
    // One factor for both axes enlarges the copied look by up to half and keeps its proportions,
    // so the look must be taken first.
    const double grown = g.random.range(1, 1.5);
    d.xscale *= grown;
    d.yscale *= grown;
}

void particle_text_create(Game& g, double x, double y, const std::string& key, double scale)
{
    auto& t = g.create<particle_text>(x, y);
    t.text = key;
    t.scale = scale;
}

void particle_finish_arrow_create(Game& g, double x, double y)
{
    g.create<particle_finish_arrow>(x, y);
}

void particle_finish_arrow_destroy(Game& g)
{
    for (particle_finish_arrow* arrow : g.all<particle_finish_arrow>())
        g.destroy(*arrow);
}

void sc_particle_wave(Game& g, double x, double y, double radius, Color color)
{
    auto& w = g.create<particle_wave>(x, y);
    w.tint = color;
    // The scale is worked out from half the sprite's width: a radius of 96 with a sprite 64 wide
    // gives an end scale of 3 and a start of 1.5. Without a sprite, 1 stands in for the half
    // width.
    const double half_width = w.sprite == no_sprite ? 1 : w.sprite_info().width / 2.0;
    w.scale_end = radius / half_width;
    w.xscale = w.yscale = w.scale_end / 2;
}

void sc_particle_explosion(Entity& self, double x, double y, double radius, Color color,
                           bool fragments)
{
    Game& g = self.game();
    // The radius is widened before anything is sized, so the wave and the flash below share the
    // same random reach.
    radius += g.random.range(48, 144);
    g.particles.emit(g.prt.prt_sys_bullet, g.prt.prt_explosion_way_main, self.x, self.y,
                     g.random.irange(1, 2));
    if (fragments)
        g.particles.emit(g.prt.prt_sys_bullet, g.prt.prt_explosion_fragment, self.x, self.y,
                         g.random.irange(3, 5), sc_particle_color(g, g.prt.prt_explosion_fragment));
    sc_particle_wave(g, x, y, radius, color);
    auto& flash = g.create<particle_explosion>(x, y);
    flash.tint = color;
    if (flash.sprite == no_sprite)
        return;
    // The flash is scaled so that its width spans the diameter: a radius of 150 and a sprite 100
    // wide give 3. The factor multiplies the scale the flash was created with.
    const double factor = 2 * radius / flash.sprite_info().width;
    flash.xscale *= factor;
    flash.yscale *= factor;
}

void particle_blaster_create(Game& g, const SpriteDraw& look, double depth)
{
    take_look(g.create<particle_blaster>(look.x, look.y), look, depth);
}

void particle_actor_finish_create(Game& g, double x, double y, const std::string& hero,
                                  const std::string& skin, double scale)
{
    auto& partner = g.create<particle_actor_finish>(x, y);
    partner.name_id = hero;
    partner.skin = skin;
    partner.scale = scale;
}

} // namespace qx3
