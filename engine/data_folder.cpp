#include "engine/data_folder.h"

#include <cstdlib>

namespace qx3 {
namespace {

// A relative or empty value is not a place to keep files in.
std::filesystem::path absolute_env(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
}

} // namespace

std::filesystem::path data_folder(const std::filesystem::path& chosen)
{
    if (!chosen.empty())
        return chosen;
    if (auto xdg = absolute_env("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "qx3";
    if (auto home = absolute_env("HOME"); !home.empty())
        return home / ".local" / "share" / "qx3";
    return {};
}

bool make_data_folder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

} // namespace qx3
