#pragma once
// The particle emitters of bodies: auras around them, trails behind them, the tints they
// emit in, the hero's blood and the jetpack's exhaust.

#include "presentation/effects.h"
#include "world/actor.h"

#include <optional>

#include <string_view>

namespace qx3 {

// An aura's set-up; what is left out takes the default aura: the second aura type in the
// aura system, 12 pixels about the body, one particle a step.
struct AuraSetup {
    std::optional<ParticleTypeId> type{};
    std::optional<ParticleSystemId> system{};
    std::optional<Color> color{};
    double range = 12;
    double per_step = 1;
};

void sc_particle_aura_set(Entity& self, const AuraSetup& setup = {});
// Each step the aura runs: its particles about the body's centre moved by (dx, dy).
void sc_particle_aura(Entity& self, double dx = 0, double dy = 0);
void sc_particle_way_set(Entity& self, ParticleTypeId type, ParticleSystemId system,
                         double per_step, double range);
// Each step the trail runs, in the body's `blend` colour.
void sc_particle_way(Entity& self);
// Adds `per_step` to the running count and emits one particle for each whole one in it,
// each at a random whole offset of up to `range` on both axes from (x, y).
void emit_at_rate(Game& g, double& running, double per_step, ParticleTypeId type,
                  ParticleSystemId system, double x, double y, double range, Color color);

// The tint a type is emitted in: the theme's colour for blast fragments, else white.
Color sc_particle_color(const Game& g, ParticleTypeId type);
// The colour with each of red, green and blue darkened by its own random share of up to
// `spread` in 255.
Color sc_color_add(Game& g, Color color, int spread);

// The hero's blood each step: splashes at take-off, landing and wall kicks, drops while in
// the air, and blood drops thrown on the ground and walls as he runs and slides.
void sc_mark_actor(actor& self);
// The blood drop he throws this step, if any: up and backward from his rear foot as he runs,
// and from the wall's side of him as he slides along it without a splash.
std::optional<BloodDrop> blood_drop_thrown(actor& self, bool splashed);
// One exhaust particle of the jetpack at a point, in a hue from 0 to 128.
void jetpack_exhaust_particle(Entity& self, double x, double y, double hue);
// `count` particles of a type in the shots' system at (x, y), each at a random whole offset of
// up to `range` px on each axis, in a tint: the sparks of a shot.
void particle_burst(Game& g, ParticleTypeId type, double x, double y, int count, double range,
                    Color tint);

} // namespace qx3
