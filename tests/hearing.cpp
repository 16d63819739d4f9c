/*
 * Adds the sounds only to an empty catalogue, then hands the audio a recorder, which owns it from
 * then on.
 */
#include "tests/hearing.h"

#include "assets/sounds.h"

namespace qx3::test {

AudioRecorder& listen(Game& g, bool keep_mix)
{
    if (g.audio.sounds.size() == 0)
        add_game_sounds(g.audio.sounds);
    auto recorder = std::make_unique<AudioRecorder>(keep_mix);
    AudioRecorder& r = *recorder;
    g.audio.set_output(std::move(recorder));
    return r;
}

} // namespace qx3::test
