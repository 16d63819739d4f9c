#pragma once
// The hero's teammates: their look, their gun outside the arena and their price class. No
// screen sells them, so the owned list is only what the data file holds.

#include "core/catalogue.h"
#include "engine/instance.h"

#include <optional>
#include <string>

namespace qx3 {

class Game;

struct TeamEntry {
    std::string object;
    std::string skin;
    std::string cap;
    std::string weapon;
    std::optional<Color> aura;
    double health = 100;
    double damage = 1;
    int cost = 100;
    int cost_type = 0;
};

struct TeamTable : Catalogue<TeamEntry> {
    // Teammates taken into a stage level.
    int team_max = 2;
};

// Builds the table after the balance, and reads the owned teammates from the data file.
void sc_team_config(Game& g);

} // namespace qx3
