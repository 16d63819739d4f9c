/*
 * Checks what reaches the listener when effects and music are asked for: timing, loudness, choice
 * and the sharing of channels. The fixture silences the music and registers a test tone, so an
 * effect can be measured alone. A test calls sc_sound, runs a game step so that the request is
 * mixed, and then reads samples or play counts from the shared recorder.
 */
#include "presentation/music.h"
#include "presentation/sound.h"
#include "tests/presentation/hearing_fixture.h"
#include "tests/stand_in.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::HearingTest;

class Sound : public HearingTest {
protected:
    Sound()
    {
        // Music in the mix would add to the samples, and the tests compare those with exact
        // levels.
        g->ds_setting.music.current = 0;
        sc_music_stop(*g);
        tone("snd_click_1", 1);
    }
    Instance& source_at(double x, double y)
    {
        Instance& i = g->create(test::stand_in_kind("sound_source"), x, y);
        return i;
    }
};

TEST_F(Sound, AnEffectPlayedInAStepStartsAtThatStepsFirstSample)
{
    test::steps(*g, 30);
    ASSERT_EQ(step_now(), 30);
    sc_sound(*g, {"snd_click_1"});
    g->step();
    const auto first = static_cast<size_t>(30 * samples_per_step);
    EXPECT_EQ(heard->samples()[first - 1], 0);
    EXPECT_NEAR(heard->samples()[first], test::tone_level, 1e-3);
}

TEST_F(Sound, APositionalEffectFallsWithItsDistanceFromTheViewCentre)
{
    struct Case {
        double distance, gain;
    };
    const double w = g->view.width;
    const double cx = g->view.x + w / 2, cy = g->view.y + g->view.height / 2;
    // Gain is full up to half the width and then falls in a straight line to zero at one width: at
    // 3w/4 it is (w - 3w/4) / (w/2) = 0.5.
    for (auto [distance, gain] :
         {Case{w / 4, 1}, Case{w / 2, 1}, Case{3 * w / 4, 0.5}, Case{w, 0}, Case{1.2 * w, 0}}) {
        const int before = heard->count("snd_click_1");
        const long step = step_now();
        sc_sound(*g, {"snd_click_1"}, &source_at(cx, cy + distance));
        g->step();
        EXPECT_NEAR(gain_at(step), gain, 1e-3) << "at " << distance / w << " of the width";
        EXPECT_EQ(heard->count("snd_click_1") - before, gain > 0 ? 1 : 0)
            << "a silent effect takes no channel";
        g->audio.stop_all();
    }
}

TEST_F(Sound, TheSoundSettingAtZeroStartsNoEffectAndAListPicksOneOfIt)
{
    g->ds_setting.sound.current = 0;
    sc_sound(*g, {"snd_click_1"});
    g->step();
    EXPECT_EQ(heard->count("snd_click_1"), 0);
    g->ds_setting.sound.current = 1;
    for (int n = 0; n < 40; ++n)
        sc_sound(*g, {"snd_walk_1", "snd_walk_2", ""});
    g->step();
    EXPECT_GT(heard->count("snd_walk_1"), 0);
    EXPECT_GT(heard->count("snd_walk_2"), 0);
    EXPECT_LT(heard->count("snd_walk_1") + heard->count("snd_walk_2"), 40) << "none plays nothing";
}

TEST_F(Sound, WhatIsHeardNeverChangesWhatHappens)
{
    // A seeded run (a ghost, a recorded speedrun) plays the same with the sound on or off.
    for (double setting : {1.0, 0.0}) {
        g->ds_setting.sound.current = setting;
        // The copy draws the same numbers as the game's generator only while neither has drawn
        // more, so equal next draws show that the sound calls used none.
        Random untouched = g->random;
        for (int n = 0; n < 10; ++n)
            sc_sound(*g, {"snd_walk_1", "snd_walk_2", "snd_walk_3"});
        sc_music_config(*g);
        EXPECT_EQ(g->random.irange(0, 1 << 30), untouched.irange(0, 1 << 30))
            << "sound " << setting;
    }
}

TEST_F(Sound, MoreEffectsThanVoicesLeaveTheMusicPlaying)
{
    g->ds_setting.music.current = 1;
    sc_music_play(*g, "snd_music_boss", true);
    for (int n = 0; n < 3 * audio_channels; ++n)
        sc_sound(*g, {"snd_explosion_1"});
    g->step();
    // The music keeps one channel: with 8 channels, 24 requests would sound 7 times.
    EXPECT_EQ(heard->count("snd_explosion_1"), audio_channels - 1) << "every other channel";
    ASSERT_TRUE(g->audio.channels()[music_channel]);
    EXPECT_EQ(g->audio.channels()[music_channel]->id, g->ds_music.id);
    EXPECT_TRUE(g->audio.playing(g->audio.sounds.find("snd_music_boss")));
}

} // namespace
} // namespace qx3
