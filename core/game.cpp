#include "core/game.h"

namespace qx3 {

Game::Game() = default;
Game::~Game() = default;

Game& Instance::game() const
{
    return static_cast<Game&>(*world_);
}

} // namespace qx3
