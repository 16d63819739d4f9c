/*
 * Sets up what a test runs in and drives it. A test takes a seeded game from fresh_game, fills a
 * room's data with room and put, and advances a world with steps. picture lends the game a
 * headless renderer for one step and gives the old one back, while run_windowed starts the built
 * program as a separate process and learns only its exit code and output.
 */
#include "tests/harness.h"

#include "assets/art.h"
#include "assets/fonts.h"
#include "engine/sdl_renderer.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace qx3::test {

DataFolder::DataFolder()
{
    // The process id keeps parallel test programs apart and the counter keeps folders within one
    // program apart: the second folder of process 812 is qx3_test_812_1.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("qx3_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

DataFolder::~DataFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::unique_ptr<Game> fresh_game(std::uint64_t seed)
{
    auto g = std::make_unique<Game>();
    g->random.reseed(seed);
    g->device = std::make_unique<FixedDevice>("en", "GB");
    g->sprites.add({"s_test_32", 32, 32, 0, 0, 1, {}});
    g->sprites.add({"s_test_c16", 16, 16, 8, 8, 1, {}});
    return g;
}

RoomData room(const std::string& name, int width, int height)
{
    RoomData r;
    r.name = name;
    r.width = width;
    r.height = height;
    Layer l;
    l.name = "instances";
    r.layers.push_back(l);
    return r;
}

Placement& put(RoomData& room, Kind kind, double x, double y, const std::string& name)
{
    Placement p;
    p.kind = kind;
    p.kind_name = kind.name();
    p.name = name;
    p.layer = "instances";
    p.x = x;
    p.y = y;
    room.placements.push_back(p);
    // The reference points into the vector, so another put on the same room may invalidate it;
    // finish setting its fields first.
    return room.placements.back();
}

void steps(World& world, int n)
{
    for (int i = 0; i < n; ++i)
        world.step();
}

int run_windowed(const std::string& arguments, const DataFolder& folder)
{
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
                                "1280x720x24' " +
                                std::string(QX3_PROGRAM) + " --windowed " + arguments + " >" +
                                (folder.path() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void add_art(Game& game)
{
    add_game_sprites(game.sprites);
    sc_font_config(game);
}

Picture picture(Game& game)
{
    auto made = SdlRenderer::headless(game_painter());
    SdlRenderer& r = *made;
    // Moving the owning pointers leaves the renderers where they are, so r stays valid until the
    // game's own renderer is put back, which destroys the headless one; the frame must be taken
    // before that.
    auto kept = std::move(game.renderer);
    game.renderer = std::move(made);
    game.step();
    Picture frame = r.frame();
    game.renderer = std::move(kept);
    return frame;
}

} // namespace qx3::test
