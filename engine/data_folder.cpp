#include "engine/data_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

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

// The account's own home folder, as the system's user record gives it; empty when the
// account has no record or its home is not an absolute path.
std::filesystem::path account_home()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd record{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &record, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    std::filesystem::path home(found->pw_dir);
    return home.is_absolute() ? home : std::filesystem::path();
}

} // namespace

std::filesystem::path data_folder(const std::filesystem::path& chosen)
{
    if (!chosen.empty())
        return chosen;
    if (auto xdg = absolute_env("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "qx3";
    auto home = absolute_env("HOME");
    if (home.empty())
        home = account_home();
    if (home.empty())
        return {};
    return home / ".local" / "share" / "qx3";
}

bool make_data_folder(const std::filesystem::path& folder, std::string* why)
{
    const auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    if (folder.empty())
        return fail("there is no home folder to keep it in (set HOME or use --data-dir)");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder))
        return true;
    const std::string reason = ec ? ec.message() : "it is not a folder";
    return fail(folder.string() + " cannot be made: " + reason);
}

} // namespace qx3
