#pragma once
// The audio service: voices on a mixer of fixed channels, their gains and fades, and the
// clock they play by, which moves on exactly one step of samples with every step of the
// world (paused or not), so what plays is the same for a seed and an input. Where it is
// heard is an output's business: the sound device, a WAV file, a test's recorder, or none.
//
// Channel 0 is the music's own and only play_music takes it, so effects never take the
// music's voice; the others go to effects by priority (a larger number matters more).

#include "engine/random.h"
#include "engine/sound.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace qx3 {

using VoiceId = long;
inline constexpr VoiceId no_voice = -4;

inline constexpr int audio_channels = 16;
inline constexpr int music_channel = 0;

// A gain on its way from one value to another over a span of the audio clock.
struct GainRamp {
    double from = 1, to = 1;
    long long start = 0, length = 0;
    double at(long long time) const;
};

struct Voice {
    VoiceId id = no_voice;
    SoundId sound = no_sound;
    int priority = 0;
    bool loop = false;
    bool paused = false;
    long position = 0; // in samples, from the sound's start
    GainRamp gain;
    long long started = 0; // the clock when it began
};

class Audio;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Asked for the samples of each step, mixed, before the voices move on.
    virtual bool wants_mix() const { return false; }
    virtual void mixed(std::span<const float> /*step*/) {}
    // Each voice that began in this step and was not stopped in it, with its gain then.
    virtual void started(const Audio& /*audio*/, const Voice& /*voice*/) {}
    // After each step, with the voices as the step left them.
    virtual void stepped(Audio& /*audio*/) {}
};

class Audio {
public:
    SoundCatalogue sounds;
    // Picks among sounds and shuffles playlists, apart from the world's generator so what is
    // heard never changes what happens.
    Random random;

    // Starts a sound on a free effect channel, or in place of the effect that matters least
    // when that matters no more than this one; answers no_voice when none gives way.
    VoiceId play(SoundId sound, int priority, bool loop);
    // Starts a sound on the music channel, in place of what played there.
    VoiceId play_music(SoundId sound, bool loop);
    void stop(VoiceId voice);
    void stop_sound(SoundId sound);
    void stop_all();
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void pause_sound(SoundId sound);
    void resume_sound(SoundId sound);
    // Moves the voice's gain to `value` over `seconds` from where it stands now (0: at once);
    // a new gain replaces a fade under way.
    void gain(VoiceId voice, double value, double seconds);
    double gain(VoiceId voice) const;

    // Any voice of the sound, running or paused.
    bool playing(SoundId sound) const;
    bool paused(SoundId sound) const;
    double length(SoundId sound) const;
    double position(VoiceId voice) const;
    const Voice* voice(VoiceId id) const;
    const std::array<std::optional<Voice>, audio_channels>& channels() const { return channels_; }
    long long clock() const { return clock_; }

    // One step of samples: mixes them for the output, moves every running voice on, lets
    // ended ones go and tells the output.
    void step();
    void set_output(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput* output() const { return output_.get(); }
    // The samples of the next step as every running voice would sound them.
    void mix(std::span<float> out);

private:
    Voice* find(VoiceId id);
    VoiceId start(int channel, SoundId sound, int priority, bool loop);
    std::optional<int> effect_channel(int priority) const;

    std::array<std::optional<Voice>, audio_channels> channels_;
    VoiceId next_voice_ = 1;
    long long clock_ = 0;
    std::unique_ptr<AudioOutput> output_;
    std::array<float, samples_per_step> block_{};
};

} // namespace qx3
