#include "presentation/particles.h"

#include "core/hook_log.h"

namespace qx3 {

void sc_mark_actor(Entity& self)
{
    hook_note(self.game(), "sc_mark_actor");
}

void sc_particle_aura(Entity& self)
{
    hook_note(self.game(), "sc_particle_aura");
}

void jetpack_exhaust_particle(Entity& self, double /*x*/, double /*y*/, double /*hue*/)
{
    hook_note(self.game(), "jetpack_exhaust_particle");
}

} // namespace qx3
