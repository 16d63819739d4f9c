#include "core/game.h"

#include "engine/data_folder.h"

namespace qx3 {

Game::Game() = default;
Game::~Game() = default;

IniFile Game::ini(std::string_view file) const
{
    const std::filesystem::path folder = data_folder(data_dir);
    make_data_folder(folder);
    return IniFile(folder / file);
}

Game& Instance::game() const
{
    return static_cast<Game&>(*world_);
}

} // namespace qx3
