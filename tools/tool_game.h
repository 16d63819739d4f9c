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
#include <vector>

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

// The room's start a tool is asked for on its command line.
struct StartFlags {
    int stage = 0, level = 1;
    bool arena = false;
};

// Takes the leading --stage N, --level L and --arena off the words; answers the first flag it
// does not know (nothing read past it), or "" when every flag was read. A number that is not
// one throws, as std::stoi does.
inline std::string read_start_flags(std::vector<std::string>& words, StartFlags& flags)
{
    while (words.size() > 1 && words.front().starts_with("--")) {
        const std::string flag = words.front();
        if (flag == "--arena") {
            flags.arena = true;
        } else if (flag == "--stage" || flag == "--level") {
            (flag == "--stage" ? flags.stage : flags.level) = std::stoi(words[1]);
            words.erase(words.begin());
        } else {
            return flag;
        }
        words.erase(words.begin());
    }
    return "";
}

} // namespace qx3
