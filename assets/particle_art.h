#pragma once
// The particles' pictures: the disc most particles are, the aura's glints, a blast's
// fireball and its fragments. They are painted light, for the tint they are emitted in.

#include "assets/art.h"

#include <vector>

namespace qx3 {

void add_particle_art(std::vector<Art>& art);

} // namespace qx3
