/*
 * Opens the output that fits the run and moves it into g.audio, where end_audio later finds it
 * again by its type.
 */
#include "app/audio_out.h"

#include "assets/sounds.h"
#include "core/game.h"
#include "engine/sdl_audio.h"
#include "engine/wav_output.h"

#include <iostream>

namespace qx3 {

bool start_audio(Game& g, const Options& o, const GameFiles& files, bool window)
{
    // The sounds come first because the device is opened on them.
    add_game_sounds(g.audio.sounds, files.overrides());
    std::string error;
    if (window) {
        auto device = SdlAudioOutput::open(g.audio.sounds, &error);
        if (!device)
            std::cerr << error << "; playing on without sound\n";
        // After a failed open this passes on a null output, and the run still counts as started.
        g.audio.set_output(std::move(device));
        return true;
    }
    if (o.audio_out.empty())
        return true;
    auto file = WavOutput::open(o.audio_out, &error);
    if (!file) {
        std::cerr << "--audio-out: " << error << '\n';
        return false;
    }
    g.audio.set_output(std::move(file));
    return true;
}

bool end_audio(Game& g, const Options& o)
{
    auto* file = dynamic_cast<WavOutput*>(g.audio.output());
    if (!file || file->close())
        return true;
    std::cerr << "--audio-out: cannot write " << o.audio_out << '\n';
    return false;
}

} // namespace qx3
