#pragma once
// The heroes: how each looks and bleeds, the partner shown in the finish, innate skills and
// price class.

#include "core/catalogue.h"
#include "engine/instance.h"

#include <optional>
#include <string>
#include <vector>

namespace qx3 {

class Game;

struct ActorEntry {
    std::string name;
    std::string skin;
    std::vector<std::string> cap; // every hat flies off when the hero dies
    Color blood = 0;
    int gender = 0;
    std::string finish;
    std::optional<Color> aura;
    std::vector<std::string> art;
    std::string cost_cfg;
    int cost = 0;
    int cost_type = 0;
};

using ActorTable = Catalogue<ActorEntry>;

void sc_actor_config(Game& g);

} // namespace qx3
