#include "presentation/effects.h"

#include "core/hook_log.h"

#include <string>

namespace qx3 {

QX3_KIND_TO_COME(particle_wall_destroy);
QX3_KIND_TO_COME(particle_wave);
QX3_KIND_TO_COME(particle_meat);
QX3_KIND_TO_COME(particle_blood);
QX3_KIND_TO_COME(particle_actor_finish);
QX3_KIND_TO_COME(particle_art_saw);
QX3_KIND_TO_COME(particle_blaster);

void sc_particle_damage(Entity& self, bool /*on*/)
{
    hook_note(self.game(), "sc_particle_damage");
}

void sc_particle_damage_math(Entity& self)
{
    hook_note(self.game(), "sc_particle_damage_math");
}

void sc_shader_damage(Entity& self)
{
    hook_note(self.game(), "sc_shader_damage");
}

void effect_create(Entity& self, std::string_view effect)
{
    hook_note(self.game(), effect);
}

void particle_wave_create(Game& g, double, double, double radius, Color)
{
    hook_note(g, "particle_wave_create " + std::to_string(static_cast<int>(radius)));
}

void particle_blood_create(Game& g, const BloodDrop& /*drop*/)
{
    hook_note(g, "particle_blood");
}

void particle_finish_arrow_create(Game& g, double /*x*/, double /*y*/)
{
    hook_note(g, "particle_finish_arrow");
}

void particle_finish_arrow_destroy(Game& g)
{
    hook_note(g, "particle_finish_arrow_destroy");
}

void sc_particle_wave(Game& g, double /*x*/, double /*y*/, double /*radius*/, Color /*color*/)
{
    hook_note(g, "particle_wave");
}

void particle_blaster_create(Game& g, const SpriteDraw& /*look*/, double /*depth*/)
{
    hook_note(g, "particle_blaster");
}

void particle_actor_finish_create(Game& g, double /*x*/, double /*y*/, const std::string& hero,
                                  const std::string& /*skin*/, double /*scale*/)
{
    hook_note(g, "particle_actor_finish " + hero);
}

} // namespace qx3
