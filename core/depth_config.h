#pragma once
// The draw order: the depth of every object kind and of the named room layers and particle
// systems. A smaller depth is drawn in front.

#include "engine/kind.h"

#include <string_view>
#include <vector>

namespace qx3 {

int sc_depth_config(Kind kind);
int sc_depth_config(std::string_view name);
// The depth of the kind of that name itself, built yet or not (the particle systems sit
// just behind the bullets and the creatures from the first boot on).
int sc_depth_config_kind_named(std::string_view kind);
// The kinds the table names, for the check that each is one the game has or says is to come.
std::vector<std::string_view> sc_depth_config_kind_names();

} // namespace qx3
