/*
 * Plays sounds on a fixed set of channels, each holding one voice or none. Music has a channel of
 * its own, and effects share those after it. Time is counted in samples by `clock_`, which gain
 * ramps and new voices are measured against. Each step mixes a block if the output wants one,
 * reports the voices just started, moves the positions on and then advances the clock.
 */
#include "engine/audio.h"

#include <algorithm>

namespace qx3 {

// A straight line between two gains: from 0 to 1 over 400 samples starting at 1000, the time 1100
// gives 0.25. A length of 0 is a jump, and testing it first avoids dividing by zero.
double GainRamp::at(long long time) const
{
    if (length <= 0 || time >= start + length)
        return to;
    if (time <= start)
        return from;
    return from + (to - from) * static_cast<double>(time - start) / static_cast<double>(length);
}

Voice* Audio::find(VoiceId id)
{
    for (auto& c : channels_)
        if (c && c->id == id)
            return &*c;
    return nullptr;
}

const Voice* Audio::voice(VoiceId id) const
{
    for (const auto& c : channels_)
        if (c && c->id == id)
            return &*c;
    return nullptr;
}

// Whatever the channel held is replaced, and the old voice's id then finds nothing.
VoiceId Audio::start(int channel, SoundId sound, int priority, bool loop)
{
    // An empty sound is refused, as looping it would make step divide by a length of zero.
    if (!sounds.valid(sound) || sounds.length(sound) <= 0)
        return no_voice;
    Voice v;
    // Ids only grow, so a smaller one means an older voice; effect_channel relies on this.
    v.id = next_voice_++;
    v.sound = sound;
    v.priority = priority;
    v.loop = loop;
    v.started = clock_;
    channels_[static_cast<size_t>(channel)] = v;
    return v.id;
}

// A free channel first; else the effect that matters least, the oldest of equals.
std::optional<int> Audio::effect_channel(int priority) const
{
    // With priorities 5, 2, 2 and ids 7, 8, 9 on full channels, voice 8 is picked. A new sound of
    // priority 2 takes its place; one of priority 1 is not played.
    std::optional<int> least;
    for (int c = music_channel + 1; c < audio_channels; ++c) {
        const auto& v = channels_[static_cast<size_t>(c)];
        if (!v)
            return c;
        const auto& best = least ? channels_[static_cast<size_t>(*least)] : std::nullopt;
        if (!best || v->priority < best->priority ||
            (v->priority == best->priority && v->id < best->id))
            least = c;
    }
    if (least && channels_[static_cast<size_t>(*least)]->priority <= priority)
        return least;
    return std::nullopt;
}

VoiceId Audio::play(SoundId sound, int priority, bool loop)
{
    if (!sounds.valid(sound))
        return no_voice;
    const std::optional<int> c = effect_channel(priority);
    return c ? start(*c, sound, priority, loop) : no_voice;
}

VoiceId Audio::play_music(SoundId sound, bool loop)
{
    // New music replaces the old, but a sound that cannot start leaves the old playing. The
    // priority is never compared here.
    return start(music_channel, sound, 0, loop);
}

void Audio::stop(VoiceId voice)
{
    for (auto& c : channels_)
        if (c && c->id == voice)
            c.reset();
}

void Audio::stop_sound(SoundId sound)
{
    for (auto& c : channels_)
        if (c && c->sound == sound)
            c.reset();
}

void Audio::stop_all()
{
    for (auto& c : channels_)
        c.reset();
}

// A paused voice keeps its channel and position, though its gain ramp runs on with the clock.
void Audio::pause(VoiceId voice)
{
    if (Voice* v = find(voice))
        v->paused = true;
}

void Audio::resume(VoiceId voice)
{
    if (Voice* v = find(voice))
        v->paused = false;
}

void Audio::pause_sound(SoundId sound)
{
    for (auto& c : channels_)
        if (c && c->sound == sound)
            c->paused = true;
}

void Audio::resume_sound(SoundId sound)
{
    for (auto& c : channels_)
        if (c && c->sound == sound)
            c->paused = false;
}

void Audio::gain(VoiceId voice, double value, double seconds)
{
    Voice* v = find(voice);
    if (!v)
        return;
    const auto length = static_cast<long long>(std::max(0.0, seconds) * sample_rate);
    // The ramp starts from the gain of this moment, so a change halfway through a fade makes no
    // jump.
    v->gain = {v->gain.at(clock_), std::max(0.0, value), clock_, length};
}

double Audio::gain(VoiceId voice) const
{
    const Voice* v = this->voice(voice);
    return v ? v->gain.at(clock_) : 0;
}

bool Audio::playing(SoundId sound) const
{
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const auto& c) { return c && c->sound == sound && !c->paused; });
}

bool Audio::paused(SoundId sound) const
{
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const auto& c) { return c && c->sound == sound && c->paused; });
}

double Audio::length(SoundId sound) const
{
    return sounds.valid(sound) ? static_cast<double>(sounds.length(sound)) / sample_rate : 0;
}

double Audio::position(VoiceId voice) const
{
    const Voice* v = this->voice(voice);
    return v ? static_cast<double>(v->position) / sample_rate : 0;
}

void Audio::mix(std::span<float> out)
{
    std::fill(out.begin(), out.end(), 0.0f);
    for (auto& c : channels_) {
        if (!c || c->paused)
            continue;
        const Samples& s = sounds.samples(c->sound);
        const long length = static_cast<long>(s.size());
        // A local copy: mixing does not move the voice, step does.
        long at = c->position;
        for (size_t i = 0; i < out.size(); ++i, ++at) {
            if (at >= length) {
                if (!c->loop)
                    break;
                at = 0;
            }
            const double g = c->gain.at(clock_ + static_cast<long long>(i));
            // A sample of 16384 at gain 1 adds 0.5. Voices are summed with no limit, so the total
            // may pass 1.
            out[i] += static_cast<float>(g * s[static_cast<size_t>(at)] / 32768.0);
        }
    }
}

void Audio::step()
{
    if (output_ && output_->wants_mix()) {
        mix(block_);
        output_->mixed(block_);
    }
    // Must come before the clock moves, since a voice counts as new only while its start equals
    // the clock.
    if (output_)
        for (const auto& c : channels_)
            if (c && c->started == clock_)
                output_->started(*this, *c);
    for (auto& c : channels_) {
        if (!c || c->paused)
            continue;
        const long length = sounds.length(c->sound);
        c->position += samples_per_step;
        if (c->position < length)
            continue;
        if (c->loop)
            c->position %= length;
        else
            c.reset();
    }
    clock_ += samples_per_step;
    if (output_)
        output_->stepped(*this);
}

} // namespace qx3
