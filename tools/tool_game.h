#pragma once
// What the tools that replay a room share: a data folder of the run's own, as a new player's
// (what an earlier run saved - a setting, the intro done, an attempt counted - would change the
// replay, and runs play side by side), and the game booted as the recorded runs boot it.

#include "assets/art.h"
#include "core/controller_total.h"
#include "core/game.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace qx3 {

struct FreshFolder {
    explicit FreshFolder(const std::string& tool)
        : path(std::filesystem::temp_directory_path() / (tool + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~FreshFolder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path;
};

// Seeded 1, the rooms read from the source tree, the pictures made, the game's controller up.
inline void boot_seeded(Game& g, const std::filesystem::path& data)
{
    g.data_dir = data;
    g.seed = 1;
    g.random.reseed(1);
    g.set_rooms_folder(std::string(QX3_SOURCE_DIR) + "/rooms");
    add_game_sprites(g.sprites);
    g.create<controller_total>(0, 0);
}

} // namespace qx3
