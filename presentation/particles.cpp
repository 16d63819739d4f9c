/*
 * Emits the particles that bodies give off as they live and move. Auras and trails are set up once
 * by the _set functions, which store type, system, rate and range on the body; the matching step
 * functions then feed those fields to emit_at_rate. Blood is worked out afresh each step by
 * sc_mark_actor from the actor's speed and contact flags, and particle_mark_moving asks it for one
 * splash.
 */
#include "presentation/particles.h"

#include "engine/color.h"
#include "engine/maths.h"

#include <cmath>

namespace qx3 {
namespace {

constexpr Color fragment_grey = 5329233;
constexpr int splash_count = 8;

// A chance of k in the game's sense: a whole number from 0 to 100 falls below k.
bool chance(Game& g, int k)
{
    // Both ends count, so k = 50 passes for 50 of 101 values.
    return g.random.irange(0, 100) < k;
}

int whole(double v)
{
    // The fraction is cut off, so a range of 2.9 gives offsets from -2 to 2.
    return static_cast<int>(v);
}

// How hard he moves against half his top speed, kept within a quarter and the whole.
double drop_factor(double speed, double speed_max)
{
    // With a top speed of 8, a speed of 3 gives 0.75, 0.5 is raised to 0.25, and 4 or more gives
    // 1.
    return clamp(std::abs(speed) / (speed_max / 2), 0.25, 1);
}

} // namespace

void emit_at_rate(Game& g, double& running, double per_step, ParticleTypeId type,
                  ParticleSystemId system, double x, double y, double range, Color color)
{
    // The fraction left over stays in the caller's count, so a rate of 0.25 emits on every fourth
    // step. The caller must pass the same count each time.
    running += per_step;
    const int r = whole(range);
    for (; running >= 1; running -= 1)
        g.particles.emit(system, type, x + g.random.irange(-r, r), y + g.random.irange(-r, r), 1,
                         color);
}

void sc_particle_aura_set(Entity& self, const AuraSetup& setup)
{
    const ParticleTable& t = self.game().prt;
    // A set-up without a colour turns the aura off, since sc_particle_aura runs only when one is
    // held.
    self.aura = setup.color;
    self.aura_particle = setup.type.value_or(t.prt_aura[1]);
    self.aura_system = setup.system.value_or(t.prt_sys_aura);
    self.aura_range = setup.range;
    self.aura_count_add = setup.per_step;
    self.aura_count = 0;
}

void sc_particle_aura(Entity& self, double dx, double dy)
{
    if (!self.aura)
        return;
    emit_at_rate(self.game(), self.aura_count, self.aura_count_add, self.aura_particle,
                 self.aura_system, self.x + dx, self.y + dy, self.aura_range, *self.aura);
}

void sc_particle_way_set(Entity& self, ParticleTypeId type, ParticleSystemId system,
                         double per_step, double range)
{
    self.way_particle = type;
    self.way_system = system;
    self.way_add = per_step;
    self.way_range = range;
    self.way = 0;
}

void sc_particle_way(Entity& self)
{
    if (self.way_particle == no_particle_type)
        return;
    emit_at_rate(self.game(), self.way, self.way_add, self.way_particle, self.way_system, self.x,
                 self.y, self.way_range, self.blend);
}

Color sc_particle_color(const Game& g, ParticleTypeId type)
{
    // The first test keeps an unset type from matching a table entry that is itself unset.
    if (type != no_particle_type && type == g.prt.prt_explosion_fragment)
        return g.ds_color.find(g.weather).value_or(fragment_grey);
    return c_white;
}

Color sc_color_add(Game& g, Color color, int spread)
{
    // Integer arithmetic that can only darken: a channel of 200 with a roll of 200 becomes 156.
    auto darken = [&](int channel) { return channel * g.random.irange(255 - spread, 255) / 255; };
    // Separate statements fix which channel gets which roll; as arguments of one call their order
    // would be unspecified.
    const int r = darken(color_get_red(color));
    const int gr = darken(color_get_green(color));
    const int b = darken(color_get_blue(color));
    return make_color_rgb(r, gr, b);
}

} // namespace qx3

namespace qx3 {
namespace {

void splash(Entity& self, Color c)
{
    Game& g = self.game();
    if (self._wall) {
        // The splash comes from the side he moves away from: moving right puts it at his left
        // edge.
        g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood_jump,
                         self.x - sign(self._hspeed) * self.width / 2, self.y, splash_count, c);
        return;
    }
    if (self._hspeed == 0 && self._top)
        return;
    g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood_jump, self.x, self.y + self.height / 2,
                     splash_count, c);
}

void drops_in_air(Entity& self, Color c)
{
    Game& g = self.game();
    if (self._bottom || !chance(g, 40))
        return;
    const int dx = whole(self.width / 4), dy = whole(self.height / 4);
    // The roll may be 0, so passing the chance can still emit nothing.
    for (int n = g.random.irange(0, 3); n > 0; --n)
        g.particles.emit(g.prt.prt_sys_meat, g.prt.prt_blood_way, self.x + g.random.irange(-dx, dx),
                         self.y + g.random.irange(-dy, dy), 1, c);
}

} // namespace

std::optional<BloodDrop> blood_drop_thrown(actor& self, bool splashed)
{
    Random& r = self.game().random;
    const auto c = static_cast<Color>(self.mark);
    // Running comes first and ignores both the wall and the splash. Moving right gives side = 1,
    // so the drop leaves his left bottom corner at 135 degrees, up and to the left, give or take
    // 30.
    if (self._bottom && self._hspeed != 0) {
        const double side = sign(self._hspeed), s = drop_factor(self._hspeed, self.hspeed_max);
        return BloodDrop{self.x - side * self.width / 2,
                         self.y + self.height / 2,
                         90 + 45 * side + r.irange(-30, 30),
                         s,
                         s,
                         c};
    }
    if (splashed || !self._wall || self._vspeed == 0 || self._hspeed != 0)
        return std::nullopt;
    const bool rising = self._vspeed < 0;
    const double s = drop_factor(self._vspeed, self.vspeed_max);
    // Falling starts the drop at his top edge and rising at his bottom edge. With _left set the
    // angle is 135 when falling and 315 when rising, before the random spread.
    return BloodDrop{self.x + (self._left ? -1 : 1) * self.width / 2,
                     self.y - sign(self._vspeed) * self.height / 2,
                     180 - 90 * sign(self._vspeed) + (self._left ? 45 : -45) + r.irange(-30, 30),
                     rising ? s / 2 : 1,
                     s,
                     c};
}

void sc_mark_actor(actor& self)
{
    if (self.mark == none)
        return;
    Game& g = self.game();
    const auto c = static_cast<Color>(self.mark);
    // Read before the flag is cleared below, because blood_drop_thrown must know whether this step
    // splashed.
    const bool splashed = self.particle_mark_moving;
    if (splashed)
        splash(self, c);
    drops_in_air(self, c);
    if (chance(g, 50))
        if (const auto drop = blood_drop_thrown(self, splashed))
            particle_blood_create(g, *drop);
    // Clearing the request here makes it good for one splash; left set, he would splash on every
    // step.
    self.particle_mark_moving = false;
}

void jetpack_exhaust_particle(Entity& self, double x, double y, double hue)
{
    Game& g = self.game();
    g.particles.emit(g.prt.prt_sys_jetpack, g.prt.prt_jetpack_way, x, y, 1,
                     make_color_hsv(hue, 240, 240));
}

void particle_burst(Game& g, ParticleTypeId type, double x, double y, int count, double range,
                    Color tint)
{
    const int r = whole(range);
    for (int n = 0; n < count; ++n)
        g.particles.emit(g.prt.prt_sys_bullet, type, x + g.random.irange(-r, r),
                         y + g.random.irange(-r, r), 1, tint);
}

} // namespace qx3
