#pragma once
// Where the game's own files are: its rooms, and the pictures and sounds that replace the
// made ones. A build keeps them in share/qx3 beside the program, an install in share/qx3
// beside its bin/ folder, so the program finds them through its own path wherever it was
// started from; the install prefix's share/qx3 is the last place looked.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qx3 {

struct GameFiles {
    std::filesystem::path root;

    std::filesystem::path rooms() const { return root / "rooms"; }
    std::filesystem::path overrides() const { return root / "override"; }
};

// The folders looked in, in order, for a program in `program_folder`.
std::vector<std::filesystem::path> game_files_places(const std::filesystem::path& program_folder,
                                                     const std::filesystem::path& installed);

// The first place that holds the rooms; none, with every place looked in `looked`.
std::optional<GameFiles> find_game_files(const std::filesystem::path& program_folder,
                                         const std::filesystem::path& installed,
                                         std::string* looked = nullptr);

} // namespace qx3
