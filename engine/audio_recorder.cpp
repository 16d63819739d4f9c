/*
 * Appends mixed blocks to one growing sample list and turns each begun voice into an entry that
 * count later searches by name.
 */
#include "engine/audio_recorder.h"

#include <algorithm>

namespace qx3 {

void AudioRecorder::mixed(std::span<const float> step)
{
    samples_.insert(samples_.end(), step.begin(), step.end());
}

void AudioRecorder::started(const Audio& audio, const Voice& voice)
{
    // Voice ids are compared because the sound alone cannot tell music from an effect; the channel
    // may also be empty.
    const auto& music = audio.channels()[music_channel];
    heard_.push_back({static_cast<long>(voice.started / samples_per_step),
                      audio.sounds.name(voice.sound), voice.gain.at(voice.started),
                      music && music->id == voice.id, voice.loop});
}

int AudioRecorder::count(const std::string& sound) const
{
    return static_cast<int>(std::count_if(heard_.begin(), heard_.end(),
                                          [&](const Heard& h) { return h.sound == sound; }));
}

} // namespace qx3
