#pragma once
// The headless harness the tests share: a fresh game with its own data folder, small rooms
// built in code, and stepping.

#include "core/game.h"
#include "engine/picture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qx3::test {

// A folder of its own for one test, removed when the test ends.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A device that always speaks one language of one region.
class FixedDevice : public Device {
public:
    FixedDevice(std::string language, std::string region)
        : language_(std::move(language)), region_(std::move(region))
    {
    }
    std::string language() const override { return language_; }
    std::string region() const override { return region_; }
    void keep_awake() override {}

private:
    std::string language_, region_;
};

// A fresh game whose sprite catalogue holds the test sprites (s_test_32: a 32 px square
// with its origin at the top-left corner, s_test_c16: a 16 px square centred on its origin),
// on a device in British English whatever the machine's own language.
std::unique_ptr<Game> fresh_game(std::uint64_t seed = 1);

// A room of the given size with one instance layer, "instances", at depth 0.
RoomData room(const std::string& name, int width = 1280, int height = 720);
// Places an instance of `kind` at (x, y) on the room's instance layer and returns it.
Placement& put(RoomData& room, Kind kind, double x, double y, const std::string& name = "");

void steps(World& world, int n);

// Runs the program in a real window under a virtual X server with these arguments, its
// output kept in the folder's out.txt; answers its exit code, -1 when it did not end by
// itself. The window's system libraries (the GL driver, the session bus) keep memory to
// the end of the process, so the leak check is left to the headless runs.
int run_windowed(const std::string& arguments, const DataFolder& folder);

// A file's whole content, byte for byte; empty when it cannot be read.
std::string read(const std::filesystem::path& file);

// Gives a game the painted sprites and the sprite fonts.
void add_art(Game& game);
// Steps once with a headless renderer and answers the frame it drew.
Picture picture(Game& game);

// The analytics events a game with the desktop's analytics has sent, as name and JSON text.
inline const std::vector<std::pair<std::string, std::string>>& analytics_events(const Game& g)
{
    return static_cast<const DesktopAnalytics&>(*g.analytics).events;
}

} // namespace qx3::test
