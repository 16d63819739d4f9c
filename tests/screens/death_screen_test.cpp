// The death screen in a small level room, driven by its keys: a respawn paid in crystals at
// the level's price times the respawns already paid, a respawn for a watched video that only
// its own video's answer brings about, once, and a restart that keeps counting the attempts.

#include "core/money.h"
#include "level/stage_start.h"
#include "screens/ads.h"
#include "screens/death_screen.h"
#include "screens/level_buttons.h"
#include "screens/link_buttons.h"
#include "screens/money_buttons.h"
#include "tests/level/level_fixture.h"
#include "ui/screen.h"

#include <algorithm>

namespace qx3 {
namespace {

using test::LevelTest;

// Kills a hero in a small room, then checks which ways back the death screen offers and what they
// cost. Most tests call begin() for the level, respawn point and balance, fall() to die and wait
// for the screen, then tap(), or watch() and answer(), to bring him back. The button accessors
// dereference what they find, so they need the screen built in a mode that has those buttons. The
// respawn point at x 600 lies apart from the start at x 300, so the hero's position tells a
// respawn from a restart.
class DeathScreenTest : public LevelTest {
protected:
    DeathScreenTest() { hero_at(300, floor_y - 24); }

    // The mode's level begins, with a respawn point and a balance of crystals.
    void begin(int mode, int crystals, bool point = true)
    {
        // A speedrun needs its challenge chosen before start(), while a stage needs sc_start()
        // after it, so the two calls stand on either side.
        if (mode == mode_speedrun)
            first_challenge(mode_speedrun);
        start(mode);
        if (mode == mode_stage)
            sc_start(*g);
        steps(1);
        // The point and the balance are written last, after the level's first step, so the test's
        // values are the ones in force when he dies.
        set_point(point);
        g->ds_money.crystal.count = crystals;
    }
    void set_point(bool point)
    {
        g->ds_respawn.respawn = point;
        g->ds_respawn.x = 600;
        g->ds_respawn.y = floor_y - 24;
    }
    // He falls out of the bottom of the room; the death screen opens 90 steps later.
    void fall()
    {
        // The ASSERT macros return from this helper alone and need it to be void; the calling test
        // runs on after a failure.
        ASSERT_NE(hero(), nullptr);
        hero()->y = 760;
        g->moved(*hero());
        steps(1);
        ASSERT_EQ(hero(), nullptr) << "the fall killed him";
        // The timer is read after the step that killed him. Waiting one step less than it holds
        // and then one more pins the opening to an exact step: with 90 left, the screen is still
        // closed after 89.
        steps(g->ds_respawn.crash_timer - 1);
        ASSERT_FALSE(shown(screen_crash)) << "too early";
        steps(1);
        ASSERT_TRUE(shown(screen_crash));
    }
    // A key tapped; no master controller here frees the press lock a screen switch takes.
    void tap(int key, int wait = 20)
    {
        g->button_pressed = false;
        g->input.key_down(key);
        steps(1);
        g->input.key_up(key);
        steps(wait);
    }
    void touch(const button& b)
    {
        g->button_pressed = false;
        g->input.finger_down(0, b.x, b.y);
        steps(1);
        g->input.finger_up(0);
        steps(20);
    }
    b_respawn& paid() { return *g->first<b_respawn>(); }
    b_respawn_ads& video() { return *g->first<b_respawn_ads>(); }
    // The default of -1 keeps a balance that was never saved from passing for a saved 0.
    double saved_crystals() const { return data().read_real("progress", "crystal", -1); }
    void answer(double value = ad_answer_reward)
    {
        // Stands in for the ad network's reply. The answer travels as an event, and two steps let
        // the game take it and act on it before the test looks.
        g->post({"ad", {{"rewarded_video", value}}});
        steps(2);
    }
    // The video respawn pressed while a video is ready.
    void watch()
    {
        g->ds_setting.ads.init = true;
        network().ready_types = ad_rewarded_video;
        // The button's lock is worked out during a step, so a video made ready now unlocks it one
        // step later.
        steps(1);
        ASSERT_FALSE(video().locked);
        touch(video());
    }
    test::RecordingAdNetwork& network()
    {
        // The cast is unchecked: the fixture must have put a RecordingAdNetwork into the game.
        return static_cast<test::RecordingAdNetwork&>(*g->ad_network);
    }
    bool money_corner_shown()
    {
        const b_shop_money* b = g->first<b_shop_money>();
        return b && b->visible && b->active;
    }
};

TEST_F(DeathScreenTest, ASpeedrunHeroPaysHisWayBackAndARestartStartsThePriceAgain)
{
    begin(mode_speedrun, 10);
    fall();
    EXPECT_EQ(paid().cost, 2);
    EXPECT_EQ(paid().cost_type, money_crystal);
    EXPECT_FALSE(paid().locked);
    EXPECT_FALSE(money_corner_shown())
        << "the money button shows only while the price is out of reach";
    tap(vk::enter);
    ASSERT_NE(hero(), nullptr) << "he is back";
    EXPECT_DOUBLE_EQ(hero()->x, 600);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 8);
    EXPECT_EQ(saved_crystals(), 8) << "the payment is saved at once";
    EXPECT_FALSE(shown(screen_crash));

    // Three deaths trace the price: 2 crystals for the first respawn, leaving 8 of 10, then 4 for
    // the second, then 2 again because the restart dropped the count of paid respawns.
    fall();
    EXPECT_EQ(paid().cost, 4) << "the second respawn costs twice the first";
    EXPECT_EQ(g->attempt, 1);
    // The restart takes longer than an ordinary key press to carry out, hence 25 steps of waiting
    // and two more below.
    tap(vk::rcontrol, 15 + 8 + 2);
    steps(2);
    EXPECT_EQ(g->attempt, 2) << "the restart counts the attempt on";
    ASSERT_NE(hero(), nullptr);
    EXPECT_DOUBLE_EQ(hero()->x, 300) << "from the level's start";
    // The point is set again for the restarted level, since without one the respawn would be
    // locked.
    set_point(true);
    fall();
    EXPECT_EQ(paid().cost, 2) << "a restarted room starts again at the base price";
}

TEST_F(DeathScreenTest, ThePriceFollowsTheLevelAndTheRespawnsPaidInIt)
{
    struct Case {
        int mode, level, first, second;
    };
    // The first element names Case and so gives the list its type; the bare braces after it
    // convert to it. The rows show a speedrun starting at 2, a first stage level at 10 and level 4
    // at 20, each doubling after one paid respawn.
    for (auto [mode, level, first, second] :
         {Case{mode_speedrun, 1, 2, 4}, {mode_stage, 1, 10, 20}, {mode_stage, 4, 20, 40}}) {
        next_run();
        // The level is set before begin(), because the level is started from it.
        g->level = level;
        begin(mode, 100);
        fall();
        EXPECT_EQ(paid().cost, first) << "mode " << mode << " level " << level;
        tap(vk::enter);
        fall();
        EXPECT_EQ(paid().cost, second) << "mode " << mode << " level " << level;
        // One payment has been made by now. The second death shows a higher price but takes
        // nothing until the key is pressed.
        EXPECT_EQ(sc_money_get(*g, money_crystal), 100 - first);
    }
}

TEST_F(DeathScreenTest, AVideoRespawnBetweenTwoPaidOnesLeavesThePrice)
{
    begin(mode_stage, 100);
    fall();
    tap(vk::enter);
    fall();
    // One paid respawn has raised the price from 10 to 20. The video respawn that follows must
    // leave both that price and the balance of 90 alone.
    ASSERT_EQ(paid().cost, 20);
    watch();
    answer();
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 90) << "nothing paid for the video";
    fall();
    EXPECT_EQ(paid().cost, 20);
}

TEST_F(DeathScreenTest, WithoutARespawnPointBothRespawnsStayLocked)
{
    // Crystals and a ready video are both at hand, so the missing point is the one thing that can
    // lock the two buttons.
    begin(mode_stage, 100, false);
    g->ds_setting.ads.init = true;
    network().ready_types = ad_rewarded_video;
    fall();
    steps(1);
    EXPECT_TRUE(paid().locked);
    EXPECT_TRUE(video().locked);
    EXPECT_TRUE(money_corner_shown());
    tap(vk::enter);
    EXPECT_EQ(hero(), nullptr);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 100);
    EXPECT_GE(heard("snd_click_3_lock"), 1) << "only the lock answers";
}

TEST_F(DeathScreenTest, TooFewCrystalsLockThePaidRespawnAndShowTheMoneyButton)
{
    // One crystal short of the stage's first price of 10.
    begin(mode_stage, 9);
    fall();
    EXPECT_TRUE(paid().locked);
    EXPECT_TRUE(money_corner_shown());
    tap(vk::enter);
    EXPECT_EQ(hero(), nullptr);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 9);
}

TEST_F(DeathScreenTest, NoVideoReadyLocksTheVideoRespawn)
{
    begin(mode_stage, 0);
    // The network has started but reports no ready video, which alone must lock the button and
    // keep a touch from asking for one.
    g->ds_setting.ads.init = true;
    fall();
    EXPECT_TRUE(video().locked);
    touch(video());
    EXPECT_TRUE(std::ranges::find(services.calls, "show_rewarded_video") == services.calls.end());
}

TEST_F(DeathScreenTest, TheVideoRespawnTakesTheAnswerToItsOwnVideoOnce)
{
    begin(mode_stage, 0);
    fall();
    watch();
    EXPECT_EQ(std::ranges::count(services.calls, "show_rewarded_video"), 1);
    // An answer other than the reward leaves the request open, so the reward that follows still
    // brings him back. That reward uses the request up, and later ones find nothing to answer.
    answer(2);
    EXPECT_EQ(hero(), nullptr) << "a video not watched to its end gives nothing";
    answer();
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(g->count(kind_of<actor>()), 1);
    answer();
    EXPECT_EQ(g->count(kind_of<actor>()), 1) << "a repeat brings no second hero";
    fall();
    answer();
    EXPECT_EQ(hero(), nullptr) << "nor does it bring him back from his next death";
}

// The prize wheel, opened from this screen, asks for its own video; its answer is the wheel's.
TEST_F(DeathScreenTest, TheAnswerToAnotherVideoBringsNobodyBack)
{
    begin(mode_stage, 0);
    fall();
    g->ds_setting.ads.init = true;
    // Starts a rewarded video without pressing the respawn button, so the reward that comes back
    // has no respawn waiting for it.
    sc_ads_show(*g, ad_rewarded_video);
    answer();
    EXPECT_EQ(hero(), nullptr) << "never asked for";
    watch();
    // Here the respawn did ask for a video, but another was started before the answer came, and
    // the answer counts for the later one.
    sc_ads_show(*g, ad_rewarded_video);
    answer();
    EXPECT_EQ(hero(), nullptr) << "a later video's answer";
}

TEST_F(DeathScreenTest, AnAnswerAfterThePlayerHasLeftTheScreenIsDropped)
{
    begin(mode_stage, 0);
    fall();
    watch();
    sc_ui_show(*g, screen_shop_money);
    // The reward arrives while the shop is showing. Coming back to the death screen must not
    // revive the request.
    answer();
    sc_ui_show(*g, screen_crash);
    steps(2);
    EXPECT_EQ(hero(), nullptr);
}

TEST_F(DeathScreenTest, TheArenaOffersTheMenuAndSharingButNoRespawn)
{
    first_challenge(mode_arena);
    start(mode_arena);
    steps(2);
    // The screen is built directly, without a death, as this test looks at which buttons the mode
    // gets and not at how the screen opens.
    sc_ui_clear(*g, screen_crash);
    sc_ui_crash(*g);
    EXPECT_EQ(g->count(kind_of<b_respawn>()), 0);
    EXPECT_EQ(g->count(kind_of<b_respawn_ads>()), 0);
    EXPECT_EQ(g->count(kind_of<b_shop_money>()), 0);
    EXPECT_EQ(g->count(kind_of<b_restart>()), 1);
    EXPECT_EQ(g->count(kind_of<b_menu>()), 1);
    EXPECT_EQ(g->count(kind_of<b_share>()), 1);
}

TEST_F(DeathScreenTest, ARestartLogsItselfAndKeepsTheBloodMarks)
{
    begin(mode_stage, 0);
    fall();
    tap(vk::rcontrol, 15 + 8 + 2);
    const auto& events = test::analytics_events(*g);
    ASSERT_FALSE(events.empty());
    // The restart must be the latest event logged, and the check above keeps back() from being
    // called on an empty list.
    EXPECT_NE(events.back().second.find("restart"), std::string::npos);
    EXPECT_TRUE(g->ini(g->ds_ini.temp).has("mark_static", "3"));
}

} // namespace
} // namespace qx3
