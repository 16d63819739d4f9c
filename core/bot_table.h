#pragma once
// The arena bots: how each looks, bleeds and glows, and how much it takes to bring it down.
// Challenges name their bots by these keys.

#include "core/catalogue.h"
#include "engine/instance.h"

#include <optional>
#include <string>

namespace qx3 {

class Game;

struct BotEntry {
    std::string object;
    std::string skin;
    // Also the colour of the marks it leaves on walls.
    Color blood = 0;
    std::optional<Color> aura;
    double health = 100;
    // Drawn above the bot; every bot keeps the empty name.
    std::string name;
};

using BotTable = Catalogue<BotEntry>;

// Builds the table after the balance, whose bot health it copies.
void sc_bot_config(Game& g);

} // namespace qx3
