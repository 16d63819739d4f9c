/*
 * Finds the game's files by trying a fixed list of folders, those around the program first, and
 * taking the first that has a rooms folder.
 */
#include "engine/game_files.h"

#include <system_error>

namespace qx3 {

std::vector<std::filesystem::path> game_files_places(const std::filesystem::path& program_folder,
                                                     const std::filesystem::path& installed)
{
    std::vector<std::filesystem::path> places;
    if (!program_folder.empty()) {
        places.push_back(program_folder / "share" / "qx3");
        // The ".." is folded as text, without touching the disk: /opt/game/bin gives
        // /opt/game/share/qx3.
        places.push_back((program_folder / ".." / "share" / "qx3").lexically_normal());
    }
    if (!installed.empty())
        places.push_back(installed);
    return places;
}

std::optional<GameFiles> find_game_files(const std::filesystem::path& program_folder,
                                         const std::filesystem::path& installed,
                                         std::string* looked)
{
    std::string tried;
    for (const auto& place : game_files_places(program_folder, installed)) {
        // With an error code passed in, a folder that cannot be examined counts as absent instead
        // of throwing.
        std::error_code ec;
        const GameFiles files{place};
        if (std::filesystem::is_directory(files.rooms(), ec))
            return files;
        tried += (tried.empty() ? "" : ", ") + files.rooms().string();
    }
    // Written on failure only; a success leaves the caller's string alone.
    if (looked)
        *looked = tried.empty() ? "nowhere: the program's own folder is unknown" : tried;
    return std::nullopt;
}

} // namespace qx3
