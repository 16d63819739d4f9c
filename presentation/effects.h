#pragma once
// Effect objects: damage numbers and the flash of a hit body, debris, waves, the finish's
// arrows and its freed partner.

#include "engine/renderer.h"
#include "world/entity.h"

#include <string>
#include <string_view>

namespace qx3 {

// Damage numbers and the flash set up for a body, numbers shown or not.
void sc_particle_damage(Entity& self, bool on);
// Once a step (and once more from the body's destroy handler, so the killing blow shows at
// once): at most one number, the sum of the damage, else of the healing, since the last.
void sc_particle_damage_math(Entity& self);
// The flash: set up, and counted each step; a hit above 0 starts it on a body at rest.
void sc_shader_damage_set(Entity& self);
void sc_shader_damage_math(Entity& self, double hit);
// In the body's draw before it draws itself: while the flash runs, its sprites draw white in
// their own shape until its draw ends, and the answer is true.
bool sc_shader_damage(Entity& self, bool enabled = true);
// The number a sum shows: its size rounded up, at most 999, with its sign.
double sc_particle_damage_count(double sum);
// The effect object of that name at the body, in its look: `particle_wall_destroy` for a
// broken brick, `particle_wall_chain` for a chain wall giving way, `particle_item` for a
// picked-up item. Any other name is a fault, named on the error stream.
void effect_create(Entity& self, std::string_view effect);
// A blood drop the hero throws: where, in which direction, and the factors its rolled speed
// and size are multiplied by.
struct BloodDrop {
    double x = 0, y = 0;
    double direction = 0;
    double speed = 1, size = 1;
    Color color = 0;
};
void particle_blood_create(Game& g, const BloodDrop& drop);
// A piece of meat thrown up from (x, y) in a colour, at least `scale` large.
void particle_meat_create(Game& g, double x, double y, Color color, double scale);
// A dropped weapon or cap flying off from where it was drawn, in its look.
void particle_drop_create(Game& g, const SpriteDraw& look, double depth);
// A white text, the translation of `key`, rising from (x, y).
void particle_text_create(Game& g, double x, double y, const std::string& key, double scale);
// An arrow over an open finish, every such arrow removed, and the freed partner of a taken
// finish standing at (x, y).
void particle_finish_arrow_create(Game& g, double x, double y);
void particle_finish_arrow_destroy(Game& g);
// A shock-wave ring at (x, y) in a colour, from half of `radius` growing to it.
void sc_particle_wave(Game& g, double x, double y, double radius, Color color);
// A blast at (x, y): fire and, when asked, fragments at the body, a ring and a flash, each
// wider than `radius` by a random 48 to 144.
void sc_particle_explosion(Entity& self, double x, double y, double radius, Color color,
                           bool fragments);
// The fading after-image of a blaster bolt, drawn as the bolt was.
void particle_blaster_create(Game& g, const SpriteDraw& look, double depth);
void particle_actor_finish_create(Game& g, double x, double y, const std::string& hero,
                                  const std::string& skin, double scale);

} // namespace qx3
