// Making the game's sounds and mixing them. Every sound is made the first time it is asked
// for; in a window a worker makes the whole catalogue ahead, music first, so only a headless
// run makes one inside a step. Goals: an effect within 1 ms (6% of the 16.7 ms step, paid
// once, the first time it plays); a music track within 100 ms (six steps, paid once, at the
// room start that begins it, where building the room already costs steps); the whole
// catalogue within 1.5 s on the worker, about the time the title's logo shows; mixing a
// step of every voice within 0.3 ms (2% of the step).

#include "assets/music_tracks.h"
#include "assets/sound_effects.h"
#include "assets/sounds.h"
#include "engine/audio.h"
#include "engine/audio_recorder.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

void BM_SynthesiseEveryEffect(benchmark::State& state)
{
    const std::vector<Effect> effects = game_effects();
    for (auto _ : state)
        for (const Effect& e : effects)
            benchmark::DoNotOptimize(render_effect(e));
    state.counters["effects"] = static_cast<double>(effects.size());
}
BENCHMARK(BM_SynthesiseEveryEffect)->Unit(benchmark::kMillisecond);

void BM_SynthesiseOneTrack(benchmark::State& state)
{
    const Track track = game_tracks()[static_cast<size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(render_track(track));
    state.SetLabel(track.name);
}
BENCHMARK(BM_SynthesiseOneTrack)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

void BM_SynthesiseTheWholeCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        SoundCatalogue sounds;
        add_game_sounds(sounds);
        for (SoundId id = 0; id < sounds.size(); ++id)
            benchmark::DoNotOptimize(sounds.samples(id).data());
    }
}
BENCHMARK(BM_SynthesiseTheWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MixAStepOfEveryVoice(benchmark::State& state)
{
    Audio audio;
    add_game_sounds(audio.sounds);
    audio.set_output(std::make_unique<AudioRecorder>(false));
    const SoundId music = audio.sounds.find("snd_music_menu");
    const SoundId blast = audio.sounds.find("snd_explosion_2");
    audio.play_music(music, true);
    std::vector<float> block(samples_per_step);
    for (auto _ : state) {
        for (int c = 1; c < audio_channels; ++c)
            if (!audio.channels()[static_cast<size_t>(c)])
                audio.play(blast, 10, false);
        audio.mix(block);
        audio.step();
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixAStepOfEveryVoice)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
