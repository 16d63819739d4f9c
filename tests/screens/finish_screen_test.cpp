// The finish screen of a won level: its result read a step after it opens, the found secret 30
// steps in, the new-record badge exactly when the finish saved a new best, and the next button
// leading to the mode's menu screen or, between speedruns, straight into the next one.

#include "combat/skills.h"
#include "core/challenge_progress.h"
#include "core/check_value.h"
#include "core/stage_progress.h"
#include "level/finish.h"
#include "level/stage_start.h"
#include "screens/finish_screen.h"
#include "screens/level_buttons.h"
#include "screens/link_buttons.h"
#include "tests/level/level_fixture.h"
#include "ui/generic_stickers.h"

#include <algorithm>

namespace qx3 {
namespace {

using test::LevelTest;

// Wins a level by calling sc_finish() and checks what the finish screen shows, saves and leads to.
// A test sets up its mode, starts the level, writes the run's time or secret into the game and
// calls win(), which returns one step after the screen opened, with the result read. From there
// result() gives the outcome and next() presses Enter and waits to leave the level. Times pass
// through three units: 60 steps make a second, saved bests are in seconds, and sc_best_time() and
// the boards count hundredths.
class FinishScreenTest : public LevelTest {
protected:
    FinishScreenTest()
    {
        hero_at(300, floor_y - 24);
        add_room("room_menu");
    }
    // The level is won; the finish screen opens 60 steps later and reads its result a step
    // after that.
    void win()
    {
        sc_finish(*g);
        // Stopping one step short and then taking one more pins the opening to the exact step. The
        // last step below is the one in which the result is read.
        steps(finish_screen_delay - 1);
        ASSERT_FALSE(shown(screen_finish));
        steps(1);
        ASSERT_TRUE(shown(screen_finish));
        steps(1);
    }
    st_ui_finish& result() { return *g->first<st_ui_finish>(); }
    void next()
    {
        g->button_pressed = false;
        g->input.key_down(vk::enter);
        steps(1);
        g->input.key_up(vk::enter);
        // Leaving takes a varying number of steps. The limit of 60 ends the wait if the room never
        // changes, and the caller then sees the wrong room.
        for (int n = 0; n < 60 && g->room() == "level"; ++n)
            steps(1);
    }
    void save_best(double seconds)
    {
        IniFile f = data();
        // The section belongs to the current challenge, so one must be chosen before this is
        // called.
        const std::string section = sc_challenge_section(sc_challenge_name(*g));
        f.write_real(section, "best_time", seconds);
        // The check value is saved beside the time, so that the time is accepted as a genuine
        // best.
        f.write_real(section, "best_time_f", sc_encrypt(seconds));
        f.close();
    }
};

TEST_F(FinishScreenTest, TheBadgeShowsExactlyWhenTheFinishSavedANewBest)
{
    struct Case {
        double best; // seconds, or none
        int steps;
        bool record;
    };
    // A run of 600 steps lasts 10 seconds, or 1000 hundredths. It beats 10.5 and an absent best,
    // but a saved 10 is only equalled, which is no record, and 9 stays at 900. The binding is
    // called steps_run because steps would hide the fixture's method of that name.
    for (auto [best, steps_run, record] :
         {Case{none, 600, true}, {10.5, 600, true}, {10, 600, false}, {9, 600, false}}) {
        next_run();
        first_challenge(mode_speedrun);
        if (best != none)
            save_best(best);
        start(mode_speedrun);
        steps(1);
        // The clock is overwritten just before the win, so the run's length does not depend on the
        // steps taken to set it up.
        g->speedrun_steps = steps_run;
        win();
        EXPECT_TRUE(result().setup);
        EXPECT_EQ(result().record, record) << "best " << best;
        EXPECT_DOUBLE_EQ(result().best_time, best) << "the best saved before this run";
        EXPECT_EQ(sc_best_time(*g, sc_challenge_name(*g)), record ? 1000 : best * 100);
    }
}

TEST_F(FinishScreenTest, AChallengeShowsItsMedalZoomingIn)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    steps(1);
    // One second, quick enough for the first medal.
    g->speedrun_steps = 60;
    win();
    EXPECT_EQ(result().medal, medal_first);
    const st_ui_medal* m = g->first<st_ui_medal>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->frame, medal_first);
    EXPECT_TRUE(m->active) << "on the finish screen at once";
    EXPECT_EQ(heard("snd_medal_1"), 1);
    EXPECT_EQ(result().reward, controller().reward);
    EXPECT_EQ(g->count(kind_of<b_restart_speedrun>()), 1);
    EXPECT_EQ(g->count(kind_of<b_leader>()), 1);
    EXPECT_EQ(g->count(kind_of<b_share>()), 1);
}

TEST_F(FinishScreenTest, ANewBestTimeGoesToItsBoardWhichTheLeaderboardButtonShows)
{
    const std::string board = first_challenge(mode_speedrun).leaderboard;
    start(mode_speedrun);
    steps(1);
    // 1407 steps divided by 60 give 23.45 seconds, which the board receives as 2345.
    g->speedrun_steps = 1407;
    win();
    const auto calls = [&](const std::string& call) {
        return std::ranges::count(services.calls, call);
    };
    EXPECT_EQ(calls("submit " + board + " 2345"), 1) << "23.45 seconds";
    const b_leader* leader = g->first<b_leader>();
    ASSERT_NE(leader, nullptr);
    g->button_pressed = false;
    g->input.finger_down(0, leader->x, leader->y);
    steps(1);
    g->input.finger_up(0);
    steps(20);
    EXPECT_EQ(calls("show " + board), 1);
    // The count is still 1 from the finish itself: pressing the button here shows the board
    // without posting the time again.
    EXPECT_EQ(calls("submit " + board + " 2345"), 1) << "only the challenge list posts";
}

TEST_F(FinishScreenTest, AFoundSecretPopsIn30StepsAfterTheScreenOpens)
{
    start(mode_stage);
    sc_start(*g);
    g->ds_secret.current = 2;
    win();
    EXPECT_EQ(g->count(kind_of<st_ui_medal>()), 0) << "no medal in a stage";
    // win() has already used one step after the opening, so 28 more make 29 and the picture must
    // still be missing. The next step is the thirtieth.
    steps(28);
    EXPECT_EQ(g->count(kind_of<st_ui_pic>()), 0);
    steps(1);
    const st_ui_pic* pic = g->first<st_ui_pic>();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frame, 2);
    EXPECT_TRUE(pic->active);
    // The tilt may fall anywhere within this range, so the test checks its bounds and not one
    // value.
    EXPECT_GE(pic->angle, -15);
    EXPECT_LE(pic->angle, 0);
    const st_ui_text_sticker* caption = g->first<st_ui_text_sticker>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "secret");
    // The sound comes a step after the picture appears.
    steps(1);
    EXPECT_EQ(heard("snd_item_1_hrum"), 1);
}

TEST_F(FinishScreenTest, TheIntroFinishHasNoShareButton)
{
    start(mode_intro);
    win();
    EXPECT_EQ(g->count(kind_of<b_share>()), 0);
    EXPECT_EQ(g->count(kind_of<b_next>()), 1);
    EXPECT_EQ(g->count(kind_of<b_leader>()), 0);
}

TEST_F(FinishScreenTest, NextLeadsToTheModesMenuScreen)
{
    struct Case {
        int mode, level, screen;
    };
    for (auto [mode, level, screen] : {Case{mode_stage, 4, screen_complete_stage},
                                       {mode_stage, 1, screen_mode_stage},
                                       {mode_intro, 1, screen_main},
                                       {mode_arena, 1, screen_mode_challenge},
                                       {mode_speedrun, 1, screen_mode_challenge}}) {
        // sc_next_screen() is asked directly, since it needs just the mode and the level. Stage
        // level 4 leads to the stage-complete screen, while level 1 goes back to the stage menu.
        g->game_mode = mode;
        g->level = level;
        EXPECT_EQ(sc_next_screen(*g), screen) << "mode " << mode << " level " << level;
    }
}

TEST_F(FinishScreenTest, NextAfterAStageLevelSavesTheStepOnAndForgetsTheLevel)
{
    g->ds_stage.current = 1;
    g->level = 1;
    start(mode_stage);
    sc_start(*g);
    g->ds_secret.current = 1;
    sc_art_slot(*g, cmd_save);
    // The saved slots must be there before the win, or their absence at the end would prove
    // nothing.
    ASSERT_TRUE(data().has(sc_stage_section(1), "art_slot_list"));
    win();
    next();
    EXPECT_EQ(g->room(), "room_menu");
    EXPECT_EQ(data().read_real(sc_stage_section(1), "level", 0), 2) << "the next level is saved";
    EXPECT_EQ(g->ds_secret.current, none);
    EXPECT_EQ(g->attempt, 0);
    EXPECT_TRUE(g->ds_art.slot_list.empty()) << "the skill slots emptied";
    EXPECT_FALSE(data().has(sc_stage_section(1), "art_slot_list")) << "and forgotten";
    // Unlike a restart after a death, moving on to the next level drops the marks kept in the
    // temporary file.
    EXPECT_FALSE(g->ini(g->ds_ini.temp).has("mark_static", "3")) << "no marks kept";
    EXPECT_TRUE(std::ranges::find(services.calls, "show_interstitial") == services.calls.end())
        << "the network has not started";
}

} // namespace
} // namespace qx3
