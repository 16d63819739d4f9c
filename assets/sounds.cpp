/*
 * Fills a sound catalogue with one entry per music track and effect, each made of a name, a length
 * and a function that yields the samples. While the entries are added, a WAV found in the override
 * folder is read and converted at once, and its samples stay in the entry. With no usable WAV, the
 * entry holds the track or effect itself and renders it only when its function is called.
 */
#include "assets/sounds.h"

#include "assets/music_tracks.h"
#include "assets/sound_effects.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace qx3 {
namespace {

// An override in the game's own form; empty when there is none, or (said on the error
// stream) when it cannot be read, and the made sound plays.
Samples override_wav(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored))
        return {};
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length)) {
        std::cerr << file.string() << ": " << SDL_GetError() << "; the game's own sound plays\n";
        return {};
    }
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                         1, sample_rate);
    // SDL converts in place, so the buffer needs the file's length times len_mult: 1000 bytes with
    // a len_mult of 4 take 4000. The max leaves room for the copy below even when len_mult is 0.
    std::vector<Uint8> bytes(static_cast<size_t>(length) *
                             static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (needed < 0 || (needed > 0 && SDL_ConvertAudio(&cvt) != 0)) {
        std::cerr << file.string() << ": " << SDL_GetError() << "; the game's own sound plays\n";
        return {};
    }
    // needed is 0 when the file already has the right form; nothing was converted then, so the
    // length is the one read.
    const int made = needed > 0 ? cvt.len_cvt : cvt.len;
    Samples out(static_cast<size_t>(made) / sizeof(std::int16_t));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
    return out;
}

template <class Made, class Make>
void add(SoundCatalogue& sounds, const std::filesystem::path& folder, const std::string& name,
         long length, Made made, Make make)
{
    Samples wav = override_wav(folder / (name + ".wav"));
    if (!wav.empty()) {
        // Taken before the move below, which empties wav.
        const auto n = static_cast<long>(wav.size());
        sounds.add({name, n, [wav = std::move(wav)] { return wav; }});
        return;
    }
    // The length is registered before anything is rendered, so it must equal the number of samples
    // make will answer.
    sounds.add({name, length, [made, make] { return to_samples(make(made)); }});
}

} // namespace

void add_game_sounds(SoundCatalogue& sounds)
{
    add_game_sounds(sounds, std::filesystem::path(QX3_SOURCE_DIR) / "assets" / "override");
}

void add_game_sounds(SoundCatalogue& sounds, const std::filesystem::path& folder)
{
    // The music first: a run hears its title track before any effect.
    for (const Track& t : game_tracks())
        add(sounds, folder, t.name, track_length(t), t, render_track);
    for (const Effect& e : game_effects())
        add(sounds, folder, e.name, effect_length(e), e, render_effect);
}

std::vector<std::string> game_sound_names()
{
    std::vector<std::string> names;
    for (const Track& t : game_tracks())
        names.push_back(t.name);
    for (const Effect& e : game_effects())
        names.push_back(e.name);
    return names;
}

} // namespace qx3
