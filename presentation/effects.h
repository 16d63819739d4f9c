#pragma once
// Effect objects: damage numbers and the flash of a hit body, debris, waves, the finish's
// arrows and its freed partner.

#include "engine/renderer.h"
#include "world/entity.h"

#include <string>
#include <string_view>

namespace qx3 {

// Stand-ins: damage numbers switched on for a body and turned into numbers each step, and
// the flash of a hurt body in its draw.
void sc_particle_damage(Entity& self, bool on);
void sc_particle_damage_math(Entity& self);
void sc_shader_damage(Entity& self);
// Stand-in: the effect object of that name (debris of a brick, links of a chain, the flash of
// a pickup) at the body's place, in its look.
void effect_create(Entity& self, std::string_view effect);
// A blood drop the hero throws: where, in which direction, and the factors its rolled speed
// and size are multiplied by.
struct BloodDrop {
    double x = 0, y = 0;
    double direction = 0;
    double speed = 1, size = 1;
    Color color = 0;
};
// Stand-in: a wave of that radius and colour spreading from (x, y), where a fighter is
// brought in.
void particle_wave_create(Game& g, double x, double y, double radius, Color color);
// Stand-in: the blood drop object `particle_blood`.
void particle_blood_create(Game& g, const BloodDrop& drop);
// Stand-ins: an arrow over an open finish, every such arrow removed, and the freed partner of
// a taken finish.
void particle_finish_arrow_create(Game& g, double x, double y);
void particle_finish_arrow_destroy(Game& g);
// Stand-in: a shock-wave ring at (x, y) in a colour that grows to `radius`.
void sc_particle_wave(Game& g, double x, double y, double radius, Color color);
// Stand-in: the fading after-image of a blaster bolt, drawn as the bolt was.
void particle_blaster_create(Game& g, const SpriteDraw& look, double depth);
void particle_actor_finish_create(Game& g, double x, double y, const std::string& hero,
                                  const std::string& skin, double scale);

} // namespace qx3
