#pragma once
// The sound device through SDL_mixer: one mixer channel for each of the audio service's
// channels, each following its voice after every step (start, stop, pause, gain). A worker
// makes every sound of the catalogue ahead, in its order, so no step waits for one.

#include "engine/audio.h"

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

struct Mix_Chunk;

namespace qx3 {

class SdlAudioOutput : public AudioOutput {
public:
    // Opens the default device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioOutput> open(SoundCatalogue& sounds, std::string* error);
    ~SdlAudioOutput() override;

    void stepped(Audio& audio) override;

private:
    SdlAudioOutput() = default;
    Mix_Chunk* chunk(Audio& audio, SoundId sound);
    void follow(Audio& audio, int channel);

    std::array<VoiceId, audio_channels> started_{};
    std::array<int, audio_channels> volume_{};
    std::array<bool, audio_channels> paused_{};
    std::unordered_map<SoundId, Mix_Chunk*> chunks_;
    // Last, so it stops before the chunks go.
    std::jthread ahead_;
};

} // namespace qx3
