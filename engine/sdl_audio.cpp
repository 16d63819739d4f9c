/*
 * Plays the audio service's voices through SDL_mixer. Opening the device starts a worker that asks
 * the catalogue for each sound in turn, while every step compares each channel's voice with what
 * was last sent to the mixer and passes on only the differences. The catalogue must outlive the
 * output, since the worker and the mixer chunks both refer to its data.
 */
#include "engine/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace qx3 {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(SoundCatalogue& sounds, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to the device, so the sounds' own samples play as
    // they are.
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        if (error)
            *error = std::string("no sound: ") + Mix_GetError();
        // No object exists yet whose destructor would undo the initialisation, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(audio_channels);
    auto out = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
    out->started_.fill(no_voice);
    out->ahead_ = std::jthread([&sounds](std::stop_token stop) {
        for (SoundId id = 0; id < sounds.size() && !stop.stop_requested(); ++id)
            sounds.samples(id);
    });
    return out;
}

SdlAudioOutput::~SdlAudioOutput()
{
    // The worker looks at the request between sounds, so the join waits at most for the one being
    // made.
    ahead_.request_stop();
    if (ahead_.joinable())
        ahead_.join();
    Mix_HaltChannel(-1);
    for (auto& [sound, c] : chunks_)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The chunk plays the catalogue's samples where they lie; the catalogue keeps them for the
// whole run.
Mix_Chunk* SdlAudioOutput::chunk(Audio& audio, SoundId sound)
{
    if (auto it = chunks_.find(sound); it != chunks_.end())
        return it->second;
    const Samples& s = audio.sounds.samples(sound);
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(s.data()));
    // The mixer neither copies nor owns these samples, so freeing the chunk leaves the catalogue's
    // buffer alone.
    Mix_Chunk* c = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(s.size() * sizeof(s[0])));
    chunks_.emplace(sound, c);
    return c;
}

void SdlAudioOutput::follow(Audio& audio, int channel)
{
    const auto i = static_cast<size_t>(channel);
    const auto& v = audio.channels()[i];
    if (!v) {
        if (started_[i] != no_voice)
            Mix_HaltChannel(channel);
        started_[i] = no_voice;
        return;
    }
    // The mixer's volume runs from 0 to 128: a gain of 0.5 gives 64, and a gain above 1 stays at
    // 128.
    const int volume =
        static_cast<int>(std::lround(std::clamp(v->gain.at(audio.clock()), 0.0, 1.0) * 128));
    // Voices are compared by id, so the same sound started again is played afresh. A voice that
    // begins paused is started here and paused by the last check below.
    if (started_[i] != v->id) {
        Mix_Chunk* c = chunk(audio, v->sound);
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, c, v->loop ? -1 : 0);
        started_[i] = v->id;
        volume_[i] = volume;
        paused_[i] = false;
    }
    if (volume != volume_[i])
        Mix_Volume(channel, volume_[i] = volume);
    if (v->paused != paused_[i]) {
        paused_[i] = v->paused;
        if (v->paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }
}

void SdlAudioOutput::stepped(Audio& audio)
{
    for (int c = 0; c < audio_channels; ++c)
        follow(audio, c);
}

} // namespace qx3
