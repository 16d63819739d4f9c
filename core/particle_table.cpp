#include "core/particle_table.h"

namespace qx3 {

void sc_particle_config(Game&) {}
void sc_particle_system_math(Game&, int) {}

} // namespace qx3
