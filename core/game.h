#pragma once
// The one game state object: the world of instances plus the run's globals and tables.
// Every test makes as many fresh games as it likes.

#include "engine/world.h"

namespace qx3 {

class Game : public World {
public:
    Game();
    ~Game() override;
};

} // namespace qx3
