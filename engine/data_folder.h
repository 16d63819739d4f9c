#pragma once
// Where the game keeps its files: a folder chosen on the command line, else the user's data
// folder ($XDG_DATA_HOME/qx3, else ~/.local/share/qx3).

#include <filesystem>

namespace qx3 {

// The folder to use; an empty choice means the user's data folder. Empty when there is no
// usable one (no absolute $XDG_DATA_HOME and no $HOME).
std::filesystem::path data_folder(const std::filesystem::path& chosen);

// Makes the folder when it is missing; false when it cannot be made.
bool make_data_folder(const std::filesystem::path& folder);

} // namespace qx3
