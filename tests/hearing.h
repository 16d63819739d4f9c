#pragma once
// Hearing a game in a test: the game's sounds, and a recorder of what plays in place of a
// sound device.

#include "core/game.h"
#include "engine/audio_recorder.h"

namespace qx3::test {

// Gives the game its sounds and a recorder, and answers the recorder; with `keep_mix` it
// keeps every mixed sample too.
AudioRecorder& listen(Game& g, bool keep_mix = false);

} // namespace qx3::test
