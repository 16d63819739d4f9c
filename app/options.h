#pragma once
// The desktop command line. Besides the window's shape these serve tests, benchmarks and
// the review of a level; none of them is a feature of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace qx3 {

struct Options {
    bool windowed = false, fullscreen = false;
    int width = 1280, height = 720;
    std::string data_dir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    long steps = -1; // -1 runs until the window is closed
    std::string screenshot, room, input, dump;
    bool speedrun = false; // the room is played as its speedrun challenge
    bool arena = false;    // the room is played as its arena challenge
    int stage = 0;         // the room is played as the first level of this stage
    int level = 1;         // with --level, as that level of it (the last is the boss's)
    std::string audio_out; // a headless run writes what would have played to this WAV file
};

// Reads the command line; answers the exit code when the program should stop now (help,
// or a mistake in the options, already explained on the standard streams).
std::optional<int> read_options(int argc, char** argv, Options& options);

} // namespace qx3
