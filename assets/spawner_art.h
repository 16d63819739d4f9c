#pragma once
// The spawners' pictures: the ground hive, the hanging pod and its thread.

#include "assets/art.h"

namespace qx3 {

void add_spawner_art(std::vector<Art>& art);

} // namespace qx3
