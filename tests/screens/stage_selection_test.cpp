// Choosing what to play, by real keys and touches in the menu room: the stage arrows and the
// play button's lock, the challenge cards' locks and medals from the data file, opening a
// locked challenge for crystals, and the stage-complete screen's way on to the next stage.

#include "core/challenge_progress.h"
#include "core/check_value.h"
#include "core/codes.h"
#include "core/money.h"
#include "screens/arrow_buttons.h"
#include "screens/challenge_buttons.h"
#include "screens/challenge_card.h"
#include "screens/link_buttons.h"
#include "screens/play_button.h"
#include "screens/shop.h"
#include "screens/stage_complete.h"
#include "screens/stage_map.h"
#include "tests/screens/menu_fixture.h"

#include <algorithm>

namespace qx3 {
namespace {

// The tests set up a data file, reach the stage or challenge screen by keys, act on it, and
// compare the chosen stage or card with the file and with the buttons' locks. Cards and stages are
// numbered from 1 here, while the table of challenge names starts at 0, so index_of() and
// section() convert between them. Cards read their state when the menu room is entered: a test
// that alters the file goes to the room again before it looks. Buttons act some steps after a
// press, and several tests depend on what happens in between.
class SelectionTest : public test::MenuTest {
protected:
    // From the title, through the main menu and the mode choice, by keys.
    void to_mode(const std::string& data) { to_mode_choice(data); }
    void to_stage(const std::string& data = "")
    {
        to_mode(data);
        key(vk::up);
        ASSERT_GT(until_shown(screen_mode_stage), 0);
        steps(5);
    }
    void to_challenges(const std::string& data = "")
    {
        to_mode(data);
        key(vk::down);
        ASSERT_GT(until_shown(screen_mode_challenge), 0);
        steps(5);
    }
    b_play& play(int code = screen_mode_stage) { return on<b_play>(code); }
    b_challenge& card(int index)
    {
        for (b_challenge* c : g->all<b_challenge>())
            if (c->index == index)
                return *c;
        ADD_FAILURE() << "no card " << index;
        return *g->all<b_challenge>().front();
    }
    // nth counts from 0 and goes down only at a challenge of the wanted type, since the type is
    // compared first. With arena, speedrun, arena, asking for nth 1 of the arenas passes card 1
    // and answers 3. Too few of the type gives 0, which is no card.
    int index_of(int type, int nth = 0)
    {
        const auto& t = g->ds_challenge;
        for (int i = 1; i <= t.count; ++i)
            if (t.entries.at(t.names[static_cast<size_t>(i - 1)]).type == type && nth-- == 0)
                return i;
        return 0;
    }
    std::string section(int index)
    {
        return sc_challenge_section(g->ds_challenge.names[static_cast<size_t>(index - 1)]);
    }
    // Steps until the chosen stage changes; answers the steps taken.
    int until_stage_changes(int limit = 60)
    {
        // Answers -1 if the limit passes without a change, so callers check for a result above 0.
        const int before = g->ds_stage.current;
        for (int n = 1; n <= limit; ++n) {
            g->step();
            if (g->ds_stage.current != before)
                return n;
        }
        return -1;
    }
    void tap_on(const Instance& b) { tap(b.x, b.y); }
    // A member and not a local, because g->hook_log still points at it after complete() has
    // returned.
    std::vector<std::string> hooks;
};

TEST_F(SelectionTest, TheArrowsWrapRoundTheStagesAndPlayReadsTheNewStageAStepLater)
{
    // Starting on the last stage, locked, makes one press both wrap to 1 and change the lock, so
    // the delay in the play button can be seen.
    to_stage("stage_current=10\n[stage_10]\nlocked=1\n");
    ASSERT_EQ(g->ds_stage.current, 10);
    EXPECT_TRUE(play().locked);
    key(vk::right);
    EXPECT_GT(until_stage_changes(), 0);
    EXPECT_EQ(g->ds_stage.current, 1);
    EXPECT_TRUE(play().locked) << "the play button reads the new stage one step later";
    g->step();
    EXPECT_FALSE(play().locked);
    // The map takes its lock when it is drawn, so a picture is made before the map is looked at.
    test::picture(*g);
    EXPECT_FALSE(on<st_ui_stage_map>(screen_mode_stage).locked) << "the map follows as it draws";
    // Lets the right arrow's press come to rest before the left one begins.
    steps(20);
    key(vk::left);
    EXPECT_GT(until_stage_changes(), 0);
    EXPECT_EQ(g->ds_stage.current, 10);
    g->step();
    EXPECT_TRUE(play().locked);
    test::picture(*g);
    EXPECT_TRUE(on<st_ui_stage_map>(screen_mode_stage).locked);
    EXPECT_EQ(data().read_real("progress", "stage_current", -1), 10)
        << "the choice is saved only when a stage starts or is completed";
}

TEST_F(SelectionTest, AHeldArrowRepeatsEverFasterDownToAQuarterOfThePressDelay)
{
    to_stage();
    g->input.key_down(vk::right);
    std::vector<int> gaps;
    // last starts at 1 because the first step is the one that takes the key in. An action in the
    // sixteenth step therefore gives 16 - 1 = 15.
    for (int n = 0, last = 1; n < 100; ++n) {
        const int before = g->ds_stage.current;
        g->step();
        if (g->ds_stage.current != before) {
            gaps.push_back(n + 1 - last);
            last = n + 1;
        }
    }
    g->input.key_up(vk::right);
    ASSERT_GE(gaps.size(), 9u);
    // The waits fall by two from 15 to 5 and then stay at 4, a quarter of 15 being 3.75. Together
    // they take 72 steps, so nine fit in the 100.
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 9),
              (std::vector<int>{15, 13, 11, 9, 7, 5, 4, 4, 4}));
    g->step();
    EXPECT_EQ(on<b_right>(screen_mode_stage)._button_timer, 15) << "letting go starts again";
}

TEST_F(SelectionTest, PlayOnALockedStageOnlyShakesItsLock)
{
    to_stage("stage_current=4\n");
    ASSERT_TRUE(play().locked);
    key(vk::enter);
    // The press acts after 15 steps, so at 16 the shake has just begun; the 100 that follow would
    // be ample for a stage to start if the lock let it.
    steps(16);
    EXPECT_GT(play().anim_timer, 0);
    steps(100);
    EXPECT_EQ(g->room(), "room_menu");
    EXPECT_EQ(shown(), screen_mode_stage);
}

TEST_F(SelectionTest, ASavedLevelBelowTheFirstIsReadAsTheFirst)
{
    to_stage("[stage_1]\nlevel=-2\n");
    EXPECT_EQ(g->level, 1);
    EXPECT_FALSE(play().locked) << "the first stage is always open";
}

TEST_F(SelectionTest, CardsOpenByTheirOwnMedalThePreviousMedalOrAPurchaseAndTheFirstAlways)
{
    to_challenges();
    const int a = index_of(mode_arena, 1), s = index_of(mode_speedrun, 1);
    const int bought = index_of(mode_speedrun, 4);
    // The cards must lie apart for each to test one rule: neither medal card may be the first,
    // which is open anyway, and the bought one must not follow a card with a medal.
    ASSERT_TRUE(a > 1 && s > 1 && bought > s + 2);
    const auto& run = g->ds_challenge.entries.at(g->ds_challenge.names[size_t(s - 1)]);
    const double first = run.medal_time[0];
    IniFile f = g->ini(g->ds_ini.game);
    f.write_bool(section(1), "locked", true);
    f.write_real(section(a), "medal", medal_first);
    // A time equal to the limit still earns the first medal. best_time_f holds the encrypted copy
    // of the time, and the two must agree for the time to count.
    f.write_real(section(s), "best_time", first);
    f.write_real(section(s), "best_time_f", sc_encrypt(first));
    f.write_bool(section(bought), "locked", false);
    // Closed before the room is entered again, so the cards find all five values in the file.
    f.close();
    g->room_goto("room_menu");
    steps(5);
    struct Case {
        int index;
        bool open;
        int medal;
    };
    // Card 1 is open although the file says locked. a + 2 stays shut because a + 1 is open without
    // a medal, and bought + 1 because a purchase opens one card and not the next.
    for (Case c :
         {Case{1, true, medal_none}, Case{a, true, medal_first}, Case{a + 1, true, medal_none},
          Case{a + 2, false, medal_none}, Case{s, true, medal_first}, Case{s + 1, true, medal_none},
          Case{bought, true, medal_none}, Case{bought + 1, false, medal_none}}) {
        // If the speedrun's next card is the arena itself, it has a medal of its own and does not
        // fit the expected medal_none.
        if (c.index == s + 1 && s + 1 == a)
            continue;
        EXPECT_EQ(card(c.index).locked, !c.open) << "card " << c.index;
        EXPECT_EQ(card(c.index).medal, c.medal) << "card " << c.index;
    }
    // The card keeps the time in whole hundredths: 12.34 seconds would be 1234.
    EXPECT_EQ(card(s).best_time, std::optional<int>(static_cast<int>(std::lround(first * 100))));
    // One second is taken off the plain time while its encrypted copy stays, so the two no longer
    // agree.
    g->ini(g->ds_ini.game).write_real(section(s), "best_time", first - 1);
    g->room_goto("room_menu");
    steps(5);
    EXPECT_EQ(card(s).medal, medal_none) << "an altered best time shows no medal";
    EXPECT_EQ(card(s).best_time, std::nullopt);
    EXPECT_TRUE(card(s + 1).locked || s + 1 == a) << "and opens nothing";
}

TEST_F(SelectionTest, ALockedCardBringsTheUnlockButtonInAndCrystalsOpenIt)
{
    to_challenges("challenge_current=2\ncrystal=100\n");
    const double row = sc_challenge_row_y(*g);
    ASSERT_TRUE(card(2).locked);
    auto& unlock = on<b_unlock_challenge>(screen_mode_challenge);
    EXPECT_EQ(unlock.y, row);
    // The unlock button and the other two change places: whichever is not wanted waits at -480,
    // above the screen, and the row's height belongs to the rest.
    EXPECT_EQ(on<b_leader>(screen_mode_challenge).y, -480);
    EXPECT_EQ(on<b_shop_actor>(screen_mode_challenge).y, -480);
    EXPECT_TRUE(play(screen_mode_challenge).locked);
    tap_on(unlock);
    steps(20);
    // 100 - 20 puts the price at 80, which is why the 50 crystals of the next test fall short.
    EXPECT_EQ(sc_money_get(*g, money_crystal), 20);
    EXPECT_FALSE(data().read_bool(section(2), "locked", true));
    EXPECT_FALSE(card(2).locked);
    EXPECT_EQ(unlock.y, -480);
    EXPECT_EQ(on<b_leader>(screen_mode_challenge).y, row);
    EXPECT_FALSE(play(screen_mode_challenge).locked);
    steps(5);
    key(vk::enter);
    steps(60);
    EXPECT_EQ(g->game_mode, card(2).type_id) << "play starts the opened challenge";
}

TEST_F(SelectionTest, ShortOfCrystalsTheUnlockChangesNothing)
{
    to_challenges("challenge_current=2\ncrystal=50\n");
    tap_on(on<b_unlock_challenge>(screen_mode_challenge));
    steps(20);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 50);
    EXPECT_TRUE(card(2).locked);
    // A missing key reads as true here, so this holds whether the file says locked or says
    // nothing.
    EXPECT_TRUE(data().read_bool(section(2), "locked", true));
}

TEST_F(SelectionTest, AnUnlockThatFindsTheSelectionMovedToAnOpenCardTakesNothing)
{
    to_challenges("challenge_current=2\ncrystal=100\n");
    tap_on(on<b_unlock_challenge>(screen_mode_challenge));
    // Two steps are too few for the tap to act, so the selection has moved to card 1, which is
    // open, by the time the button does.
    steps(2);
    key(vk::left);
    steps(20);
    EXPECT_EQ(g->ds_challenge.current, 1);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 100);
    EXPECT_TRUE(card(2).locked);
}

TEST_F(SelectionTest, HoldingPreviewShowsTheDetails)
{
    to_challenges();
    // The flag is true at rest and false while the key is held, so false is the state that shows
    // the details.
    EXPECT_TRUE(g->ds_setting.challenge_preview);
    g->input.key_down(vk::rcontrol);
    steps(3);
    EXPECT_FALSE(g->ds_setting.challenge_preview);
    g->input.key_up(vk::rcontrol);
    steps(20);
    EXPECT_TRUE(g->ds_setting.challenge_preview);
}

class CompleteTest : public SelectionTest {
protected:
    // Sets the screen that the menu room is to open on and then enters the room, as if a stage had
    // just been completed, without playing one.
    void complete(int stage, const std::string& data)
    {
        enter_with("[progress]\nintro=1\nstage_current=" + std::to_string(stage) + "\n" + data);
        g->hook_log = &hooks;
        total->ui_type = screen_complete_stage;
        g->room_goto("room_menu");
        g->step();
        ASSERT_EQ(shown(), screen_complete_stage);
    }
};

TEST_F(CompleteTest, NextStartsTheStagesKillsAgainAndMovesOnToTheNextStage)
{
    complete(3, "[stage_3]\nkill=12\n");
    EXPECT_EQ(only<st_ui_stage_complete_stats>().kill, 12);
    steps(80);
    key(vk::enter);
    ASSERT_GT(until_shown(screen_mode_stage), 0);
    steps(3);
    // The finished stage's kills go back to 0 in the file, while the number on the screen was
    // still the 12 saved before.
    EXPECT_EQ(data().read_real("stage_3", "kill", -1), 0);
    EXPECT_EQ(data().read_real("progress", "stage_current", -1), 4);
    EXPECT_EQ(g->ds_stage.current, 4);
    // The button must be gone along with its screen, so a second press cannot move on by another
    // stage.
    EXPECT_EQ(g->count(kind_of<b_next_complete>()), 0);
    EXPECT_EQ(shown(), screen_rate) << "the rating prompt, unrated";
}

TEST_F(CompleteTest, AfterTheLastStageThePlayerStaysOnIt)
{
    complete(10, "");
    key(vk::enter);
    ASSERT_GT(until_shown(screen_mode_stage), 0);
    // Unlike the arrows, which wrap from 10 to 1, completing the last stage neither wraps nor goes
    // on to 11.
    EXPECT_EQ(g->ds_stage.current, 10);
    EXPECT_EQ(data().read_real("progress", "stage_current", -1), 10);
}

} // namespace
} // namespace qx3
