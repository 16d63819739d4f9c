#include "core/game.h"

#include "engine/data_folder.h"

namespace qx3 {

Game::Game() = default;
Game::~Game() = default;

IniFile Game::ini(std::string_view file) const
{
    const std::filesystem::path folder = data_folder(data_dir);
    std::string why;
    if (!make_data_folder(folder, &why)) {
        progress_not_kept(why);
        return IniFile({});
    }
    IniFile f(folder / file);
    f.report_failures([this](const std::string& why) { progress_not_kept(why); });
    return f;
}

// Once a run: the player learns that what he wins is not kept, rather than finding it gone.
void Game::progress_not_kept(const std::string& why) const
{
    if (progress_warned_ || !errors)
        return;
    progress_warned_ = true;
    *errors << "progress cannot be kept: " << why << '\n';
}

Game& Instance::game() const
{
    return static_cast<Game&>(*world_);
}

} // namespace qx3
