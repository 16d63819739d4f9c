/*
 * Runs the game's music step by step and checks which track plays, from which step and at what
 * gain. Most times are measured from the step at which a track began, at 60 steps a second, and
 * gains are read back from the recorded mix, so a moment can be checked after it has passed. A
 * playlist track here lasts 840 steps: it rises over the first 120 and falls over the last 480.
 */
#include "core/create.h"
#include "core/screen_codes.h"
#include "presentation/music.h"
#include "tests/presentation/hearing_fixture.h"
#include "ui/control_pause.h"
#include "ui/screen.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using test::HearingTest;
using test::track_seconds;

class Music : public HearingTest {
protected:
    // Enters an arena level, which plays at once; the next step starts a playlist track.
    // Answers it. Effects are silenced: the fight's call and the controls' clicks would sound
    // in the mix the tests measure.
    std::string into_a_level()
    {
        // Set before the level starts, so that no effect is mixed into the first steps.
        g->ds_setting.sound.current = 0;
        start(mode_arena);
        g->step();
        return g->ds_music.track;
    }
};

TEST_F(Music, TheTitlePlaysItsTrackLoopedAndFullAtOnce)
{
    EXPECT_EQ(g->ds_music.mode, "menu") << "the consent question shows first";
    g->step();
    const Heard* h = last_heard("snd_music_menu");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->music);
    EXPECT_TRUE(h->loop);
    EXPECT_DOUBLE_EQ(h->gain, 1);
}

TEST_F(Music, APlaylistTrackFadesInIsTurnedDownByThePauseScreenFadesOutAndTheNextFollows)
{
    const std::string first = into_a_level();
    ASSERT_EQ(first, g->ds_music.game.list[0]);
    const long start = began(first);
    ASSERT_GE(start, 0);
    test::steps(*g, 200);
    // The rise is linear over 120 steps: step 30 gives 0.25, step 60 gives 0.5, and from 120 on it
    // stays at 1.
    for (long k : {0, 30, 60, 90, 120, 180})
        EXPECT_NEAR(gain_at(start + k), std::min(1.0, k / 120.0), 1e-3) << "fading in, step " << k;

    g->ui_tag = screen_control;
    ui_instance_create<control_pause>(*g, 32, 32);
    sc_ui_show(*g, screen_control);
    // One step with the key down is enough for the control to open the pause screen. The step
    // number is taken after it, so it names the first step mixed under the pause.
    g->input.key_down(vk::backspace);
    g->step();
    g->input.key_up(vk::backspace);
    const long paused = step_now();
    test::steps(*g, 30);
    ASSERT_TRUE(g->pause) << "the pause control opened the pause screen";
    EXPECT_NEAR(gain_at(paused), 0.125, 1e-3) << "an eighth at once";
    EXPECT_NEAR(gain_at(paused + 29), 0.125, 1e-3);
    sc_pause(*g, false);
    sc_ui_show(*g, screen_control);
    sc_music_resume(*g);
    const long resumed = step_now();
    test::steps(*g, 130);
    // Halfway back from 0.125 to 1 is 0.125 + 0.4375 = 0.5625.
    EXPECT_NEAR(gain_at(resumed + 60), 0.125 + 0.875 / 2, 1e-3) << "back over 2 s";
    EXPECT_NEAR(gain_at(resumed + 120), 1, 1e-3);

    // The fade starts at 14 - 8 = 6 s, which is step 360 of the track. 240 steps later, 4 of its 8
    // seconds are over and the gain is near 0.5.
    const long fade = start + static_cast<long>((track_seconds - 8) * 60);
    const std::string second = g->ds_music.game.list[1];
    const long next = step_until(second, 1000);
    EXPECT_NEAR(gain_at(fade - 4), 1, 1e-3) << "full until within 0.05 s of its last 8 s";
    EXPECT_NEAR(gain_at(fade + 240), 0.5, 0.02) << "halfway through its fade-out";
    EXPECT_LT(gain_at(next - 1), 0.02) << "faded out by its end";
    EXPECT_NEAR(next, start + track_seconds * 60, 1) << "the next follows at once";
    test::steps(*g, 61);
    EXPECT_NEAR(gain_at(next + 60), 0.5, 1e-3) << "and fades in";
}

TEST_F(Music, ATrackThatBeginsUnderThePauseScreenPlaysAtAnEighth)
{
    const std::string first = into_a_level();
    sc_pause(*g, true);
    // The screen is set by hand along with the pause, without opening it through its control.
    total->ui_type = screen_pause;
    sc_music_pause(*g);
    const long next = step_until(g->ds_music.game.list[1], 1000);
    ASSERT_GT(next, 0);
    EXPECT_DOUBLE_EQ(last_heard(g->ds_music.game.list[1])->gain, 0.125);
    test::steps(*g, 200);
    // 150 steps in, an ordinary fade-in would have reached 1, so the track was really held at an
    // eighth.
    EXPECT_NEAR(gain_at(next + 150), 0.125, 1e-3);
}

TEST_F(Music, TheBossLevelLoopsItsTrackAtFullAndTheMenuRoomThenGoesOnWithThePlaylist)
{
    g->level = g->ds_stage.level;
    start(mode_stage);
    g->step();
    const Heard* boss = last_heard("snd_music_boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->loop);
    EXPECT_DOUBLE_EQ(boss->gain, 1);
    // 300 steps are 5 s and the tone lasts 4, so it can only still be playing if it loops.
    test::steps(*g, 300);
    EXPECT_TRUE(g->audio.playing(g->audio.sounds.find("snd_music_boss"))) << "round its loop";
    g->room_restart();
    g->step();
    EXPECT_EQ(heard->count("snd_music_boss"), 1) << "a restarted boss level keeps its music";

    total->ui_type = screen_main;
    ASSERT_TRUE(g->enter_room("room_menu"));
    g->step();
    // The playlist starts with its first entry, as no playlist track has played yet in this game.
    const std::string next = g->ds_music.game.list[0];
    EXPECT_EQ(g->ds_music.track, next);
    EXPECT_DOUBLE_EQ(last_heard(next)->gain, 0) << "it fades in";
}

TEST_F(Music, EachModeHasItsContext)
{
    struct Case {
        int mode;
        const char* context;
    };
    for (auto [mode, context] : {Case{mode_speedrun, "ambient"}, Case{mode_intro, "intro"},
                                 Case{mode_arena, "game"}, Case{mode_stage, "game"}}) {
        // All modes run in the same game, so the level number is put back before each start.
        g->level = 1;
        start(mode);
        g->step();
        EXPECT_EQ(g->ds_music.mode, context) << "mode " << mode;
    }
    const Heard* ambient = nullptr;
    // A match at position 0 means that the name starts with the prefix. The last match wins, so
    // the latest ambient sound is checked.
    for (const auto& h : heard->heard())
        if (h.sound.rfind("snd_ambient_", 0) == 0)
            ambient = &h;
    ASSERT_NE(ambient, nullptr) << "a speedrun plays one of the ambient sounds";
    EXPECT_TRUE(ambient->loop);
}

TEST_F(Music, WithTheMusicOffTracksStillStartAndAdvanceSilently)
{
    g->ds_setting.music.current = 0;
    const std::string first = into_a_level();
    EXPECT_DOUBLE_EQ(last_heard(first)->gain, 0);
    // A silent track must still keep its time, or the playlist would stand still while the music
    // is off.
    const long next = step_until(g->ds_music.game.list[1], 1000);
    EXPECT_GT(next, 0) << "the next track followed";
    EXPECT_EQ(gain_at(next - 10), 0);
    g->ds_setting.music.current = 1;
    sc_music_resume(*g);
    const long on = step_now();
    // One step more than the 120 of the rise, so that the step read below has been mixed.
    test::steps(*g, 121);
    EXPECT_NEAR(gain_at(on + 120), 1, 1e-3) << "turned on, it fades up over 2 s";
}

TEST_F(Music, TheStoryStopsTheMusicAndTheGameContextBringsTheNextTrack)
{
    const std::string first = into_a_level();
    sc_music_stop(*g);
    EXPECT_EQ(g->ds_music.track, "");
    // The stop clears the track but keeps the context, so the playlist goes on with its second
    // entry and does not repeat the first.
    g->step();
    EXPECT_EQ(g->ds_music.track, g->ds_music.game.list[1]);
    // The same stop under the menu context must bring nothing back, which ten steps give it time
    // to show.
    sc_music_mode(*g, "menu");
    sc_music_stop(*g);
    test::steps(*g, 10);
    EXPECT_EQ(g->ds_music.track, "") << "the title's context stays silent";
}

} // namespace
} // namespace qx3
