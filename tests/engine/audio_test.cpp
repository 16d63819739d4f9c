/*
 * Checks the audio service's voices by stepping it and reading back their state. Each test builds
 * a Mixer, whose audio owns a recorder in place of a real output, and time passes only through
 * steps(), one step being 735 samples or 1/60 of a second. Positions, fades and endings are
 * therefore exact counts of steps: 30 steps are 0.5 s.
 */
#include "engine/audio.h"
#include "engine/audio_recorder.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// A service with two steady sounds: one a step long, one a second long.
struct Mixer {
    Audio audio;
    SoundId blip, long_one;
    AudioRecorder* recorder;

    Mixer()
    {
        blip = audio.sounds.add({"blip", samples_per_step, [] { return Samples(735, 8192); }});
        long_one = audio.sounds.add({"long", sample_rate, [] { return Samples(44100, 8192); }});
        auto r = std::make_unique<AudioRecorder>(true);
        // The raw pointer is taken before the move, since audio owns the recorder from then on; it
        // is good only as long as audio keeps that output.
        recorder = r.get();
        audio.set_output(std::move(r));
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            audio.step();
    }
};

TEST(Audio, AVoiceEndsLoopsPausesAndTellsItsPosition)
{
    Mixer m;
    const VoiceId once = m.audio.play(m.long_one, 10, false);
    const VoiceId looped = m.audio.play(m.blip, 10, true);
    m.steps(30);
    EXPECT_DOUBLE_EQ(m.audio.position(once), 0.5);
    EXPECT_DOUBLE_EQ(m.audio.length(m.long_one), 1);
    m.audio.pause(once);
    // Sixty steps outlast the half second left, so a voice that ran on while paused would have
    // ended.
    m.steps(60);
    EXPECT_TRUE(m.audio.paused(m.long_one));
    EXPECT_FALSE(m.audio.playing(m.long_one));
    EXPECT_DOUBLE_EQ(m.audio.position(once), 0.5) << "a paused voice stands still";
    m.audio.resume(once);
    m.steps(30);
    EXPECT_FALSE(m.audio.playing(m.long_one)) << "ended";
    EXPECT_EQ(m.audio.voice(once), nullptr);
    EXPECT_TRUE(m.audio.playing(m.blip)) << "a loop goes round";
    EXPECT_NE(m.audio.voice(looped), nullptr);
    m.audio.stop_all();
    EXPECT_FALSE(m.audio.playing(m.blip));
}

TEST(Audio, AGainFadesOverSecondsAndANewGainStartsFromWhereItStands)
{
    Mixer m;
    const VoiceId v = m.audio.play(m.long_one, 10, false);
    m.audio.gain(v, 0, 0);
    m.audio.gain(v, 1, 0.5);
    m.steps(15);
    EXPECT_NEAR(m.audio.gain(v), 0.5, 1e-9);
    m.audio.gain(v, 0, 0.25);
    m.steps(15);
    EXPECT_NEAR(m.audio.gain(v), 0, 1e-9);
    const auto& s = m.recorder->samples();
    // At 7.5 of the first fade's 30 steps the gain is 0.25, and a sample of 8192 is 0.25 of 32768,
    // hence the product.
    EXPECT_NEAR(s[static_cast<size_t>(7.5 * samples_per_step)], 0.25 * 0.25, 1e-3);
}

TEST(Audio, EffectsGiveWayByPriorityAndNeverTakeTheMusicsChannel)
{
    Mixer m;
    const VoiceId music = m.audio.play_music(m.long_one, true);
    std::vector<VoiceId> low;
    // Counting from 1 leaves out the music's channel. No step runs in this test, as a single one
    // would end these blips and free their channels.
    for (int n = 1; n < audio_channels; ++n)
        low.push_back(m.audio.play(m.blip, 5, false));
    EXPECT_EQ(m.audio.play(m.blip, 4, false), no_voice) << "every voice matters more";
    const VoiceId high = m.audio.play(m.blip, 10, false);
    EXPECT_NE(high, no_voice);
    EXPECT_EQ(m.audio.voice(low[0]), nullptr) << "the oldest of the least gave way";
    EXPECT_NE(m.audio.voice(music), nullptr);
    EXPECT_EQ(m.audio.channels()[music_channel]->id, music);
    EXPECT_EQ(m.audio.play(no_sound, 10, false), no_voice);
}

} // namespace
} // namespace qx3
