#pragma once
// Where the game keeps its files: a folder chosen on the command line, else the user's data
// folder ($XDG_DATA_HOME/qx3, else ~/.local/share/qx3, where ~ is $HOME or else the home
// folder of the account's user record).

#include <filesystem>
#include <string>

namespace qx3 {

// The folder to use; an empty choice means the user's data folder. Empty when there is no
// usable one (no absolute $XDG_DATA_HOME, no $HOME and no home in the user record): then
// nothing is kept, rather than files landing wherever the game was started.
std::filesystem::path data_folder(const std::filesystem::path& chosen);

// Makes the folder when it is missing; false, with the reason, when it cannot be made.
bool make_data_folder(const std::filesystem::path& folder, std::string* why = nullptr);

} // namespace qx3
