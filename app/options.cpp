/*
 * Declares the command line to CLI11, parses it into Options and answers with an exit code or with
 * nothing, which lets the program go on. The values land in Options directly, except the size,
 * which read_size checks after the parse. Rules between options, such as --arena needing --room,
 * belong to the declarations, so a clash ends the parse before the size is looked at.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <regex>

namespace qx3 {
namespace {

// Shapes that some screen has: a display larger than any, or stretched thinner than any,
// would give the logical screen a size nothing can draw.
constexpr int min_side = 16;
constexpr int max_side = 16384;
// The longer side may be four times the shorter: 2880x720 passes, 2881x720 does not.
constexpr int max_stretch = 4;

bool read_size(const std::string& size, Options& o)
{
    std::smatch m;
    // The whole text must match, and the limit of five digits keeps std::stoi within range.
    if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")))
        return false;
    const int w = std::stoi(m[1]), h = std::stoi(m[2]);
    // std::minmax returns references here, so it must be given named variables and not
    // temporaries.
    const auto [shorter, longer] = std::minmax(w, h);
    if (shorter < min_side || longer > max_side || longer > max_stretch * shorter)
        return false;
    o.width = w;
    o.height = h;
    return true;
}

} // namespace

std::optional<int> read_options(int argc, char** argv, Options& o)
{
    CLI::App app{"qx3: a side-view action platformer-shooter"};
    std::string size;
    app.add_flag("--windowed", o.windowed, "Play in a window");
    // Naming an option that is not declared yet throws, outside the try below, so an option must
    // come before those that exclude or need it.
    app.add_flag("--fullscreen", o.fullscreen, "Play on the whole screen")->excludes("--windowed");
    app.add_option("--size", size, "The window's size, as WxH (1280x720)");
    app.add_option("--data-dir", o.data_dir, "Keep the saved files in DIR");
    app.add_option("--seed", o.seed, "Seed the random numbers with N, so a run repeats");
    app.add_flag("--headless", o.headless,
                 "No window and no sound device; draw only for a screenshot");
    // The check refuses negative numbers, so -1 in o.steps means that no count was given.
    app.add_option("--steps", o.steps, "Quit after N steps")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "Save the last drawn frame as a PNG");
    app.add_option("--room", o.room, "Start in the room NAME");
    app.add_flag("--speedrun", o.speedrun, "Play the room of --room as its speedrun challenge")
        ->needs(app.get_option("--room"));
    app.add_flag("--arena", o.arena, "Play the room of --room as its arena challenge")
        ->needs(app.get_option("--room"))
        ->excludes(app.get_option("--speedrun"));
    app.add_option("--stage", o.stage, "Play the room of --room as the first level of stage N")
        ->needs(app.get_option("--room"))
        ->excludes(app.get_option("--speedrun"))
        ->excludes(app.get_option("--arena"))
        ->check(CLI::PositiveNumber);
    app.add_option("--level", o.level, "With --stage, play the room as level N of the stage")
        ->needs(app.get_option("--stage"))
        ->check(CLI::Range(1, 4));
    app.add_option("--input", o.input, "Play the scripted input FILE (see the README)");
    app.add_option("--dump", o.dump, "At the end, write the world's state as JSON to FILE");
    app.add_option("--audio-out", o.audio_out, "Write what would have played to the WAV FILE")
        ->needs(app.get_option("--headless"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as an exception too; exit prints the text and gives 0 for it,
        // another number for a mistake.
        return app.exit(e);
    }
    if (!size.empty() && !read_size(size, o)) {
        std::cerr << "--size: \"" << size << "\" is not a screen's shape: WxH, each side "
                  << min_side << " to " << max_side << " and the longer at most " << max_stretch
                  << " times the shorter\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace qx3
