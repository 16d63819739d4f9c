#pragma once
// Where the run's sound is heard: the default sound device in a window (without one the run
// is quiet), the WAV file of --audio-out in a headless run, else nowhere.

#include "app/options.h"
#include "engine/game_files.h"

namespace qx3 {

class Game;

// Gives the game its sounds (those in the game files' override folder in place of the made
// ones) and its output; false, said on the error stream, when the WAV
// file cannot be made.
bool start_audio(Game& g, const Options& o, const GameFiles& files, bool window);
// Completes the WAV file; false, said on the error stream, when writing it failed.
bool end_audio(Game& g, const Options& o);

} // namespace qx3
