// The menu room's flow, driven by real keys and touches: the title, the main menu, the mode
// choice, the credits and the story into the intro, and the back key on each.

#include "core/codes.h"
#include "screens/controller_story.h"
#include "screens/link_buttons.h"
#include "screens/menu.h"
#include "screens/menu_buttons.h"
#include "screens/mode_cards.h"
#include "screens/settings_buttons.h"
#include "tests/screens/menu_fixture.h"
#include "ui/b_back.h"
#include "ui/generic_stickers.h"

#include <set>

namespace qx3 {
namespace {

using test::MenuTest;

constexpr int vk_i = 73;

// From the title to the main menu, the intro completed.
class MainMenuTest : public MenuTest {
protected:
    void SetUp() override
    {
        enter(true);
        key(vk::space);
        ASSERT_GT(until_shown(screen_main), 0);
        steps(5);
    }
};

TEST_F(MenuTest, ATapOnTheTitleBeforeTheIntroWasEverCompletedGoesStraightIntoTheStory)
{
    enter(false);
    ASSERT_EQ(shown(), screen_logo);
    tap(640, 360);
    std::set<int> seen;
    for (int n = 0; n < 60 && shown() != screen_story; ++n) {
        g->step();
        seen.insert(shown());
    }
    EXPECT_EQ(shown(), screen_story);
    EXPECT_FALSE(seen.contains(screen_main)) << "the main menu is never seen on the way";
    EXPECT_EQ(g->count(kind_of<controller_story>()), 1);
}

TEST_F(MainMenuTest, OnceTheIntroIsCompletedTheTitleLeadsToTheMainMenuWhereIStillPlaysTheStory)
{
    steps(25);
    EXPECT_EQ(shown(), screen_main);
    key(vk_i);
    EXPECT_GT(until_shown(screen_story), 0);
    EXPECT_EQ(g->count(kind_of<controller_story>()), 1);
}

TEST_F(MainMenuTest, EachScreenAnswersItsKeyAndBackspaceLeadsBack)
{
    struct Case {
        int key, reaches;
    };
    for (Case c : {Case{vk::enter, screen_mode}, Case{vk::up, screen_mode_stage},
                   Case{vk::backspace, screen_mode}, Case{vk::down, screen_mode_challenge},
                   Case{vk::backspace, screen_mode}, Case{vk::backspace, screen_main}}) {
        key(c.key);
        EXPECT_GT(until_shown(c.reaches), 0) << "key " << c.key << " to screen " << c.reaches;
        steps(30);
    }
    EXPECT_FALSE(g->quit_requested);
}

TEST_F(MainMenuTest, CreditsOpenByTouchAndCloseByBackspace)
{
    const auto& credits = only<b_credits>();
    tap(credits.x, credits.y);
    EXPECT_EQ(until_shown(screen_credits), 15) << "the press delay, without a fade";
    steps(5);
    key(vk::backspace);
    EXPECT_EQ(until_shown(screen_main), 15);
}

TEST_F(MainMenuTest, BackspaceOnTheMainMenuBringsBackANewTitleAndTheGameRunsOn)
{
    const Id old_logo = only<st_ui_game_logo>().id();
    key(vk::backspace);
    EXPECT_EQ(shown(), screen_logo) << "at once, without a fade";
    EXPECT_FALSE(g->quit_requested) << "one back press does one thing";
    EXPECT_NE(only<st_ui_game_logo>().id(), old_logo) << "rebuilt, so it zooms in anew";
    steps(5);
    key(vk::backspace);
    EXPECT_TRUE(g->quit_requested) << "back on the title ends the game";
}

TEST_F(MenuTest, TheStoryIgnoresBackspace)
{
    enter(false);
    tap(640, 360);
    ASSERT_GT(until_shown(screen_story), 0);
    for (int n = 0; n < 3; ++n) {
        key(vk::backspace);
        steps(20);
    }
    EXPECT_EQ(shown(), screen_story);
    EXPECT_FALSE(g->quit_requested);
}

// The zoom's counts from the step that shows the mode choice, on the first show and on a
// return: the challenges card starts after 3 steps, the stage card after 18, and each is at
// 0.9, its label showing, on its 18th zoom step.
TEST_F(MainMenuTest, ModeCardsStayUnseenUntilTheirZoomAndReplayItOnEveryReturn)
{
    key(vk::enter);
    for (int round = 0; round < 2; ++round) {
        ASSERT_GT(until_shown(screen_mode), 0);
        b_mode_stage* stage = nullptr;
        b_mode_stage* challenge = &only<b_mode_challenge>();
        for (auto* c : g->all<b_mode_stage>())
            if (c != challenge)
                stage = c;
        ASSERT_NE(stage, nullptr);
        for (int n = 1; n <= 40; ++n) {
            g->step();
            for (auto* card : {stage, challenge}) {
                const int start = card == stage ? 18 : 3;
                const int zoom_step = n - start + 1;
                SCOPED_TRACE("round " + std::to_string(round) + " step " + std::to_string(n));
                EXPECT_EQ(card->scale_active, n >= start);
                if (n < start) {
                    EXPECT_EQ(card->alpha, 0);
                }
                EXPECT_EQ(card->scale == 0.9, zoom_step >= 18) << "zoom step " << zoom_step;
            }
        }
        key(vk::down);
        ASSERT_GT(until_shown(screen_mode_challenge), 0);
        steps(20);
        key(vk::backspace);
    }
}

TEST_F(MenuTest, TheStoryEntersTheIntro735StepsAfterItBegan)
{
    enter(false);
    tap(640, 360);
    while (g->count(kind_of<controller_story>()) == 0)
        g->step();
    int n = 1; // the step that made the story
    while (g->room() == "room_menu" && n < 800) {
        g->step();
        ++n;
    }
    EXPECT_EQ(n, 735);
    EXPECT_EQ(g->room(), "room_intro");
    EXPECT_EQ(g->game_mode, mode_intro);
}

TEST_F(MenuTest, ASkipEntersTheIntroOneStepAfterTheSkipActs)
{
    enter(false);
    tap(640, 360);
    ASSERT_GT(until_shown(screen_story), 0);
    steps(30);
    key(vk::enter);
    int n = 0; // steps after the one that pressed the key
    while (g->room() == "room_menu" && n < 100) {
        g->step();
        ++n;
    }
    EXPECT_EQ(n, g->button_timer + 1) << "the press delay, then one step";
    EXPECT_EQ(g->room(), "room_intro");
}

// The pattern and the fill of every backdrop keep their step behind their kinds' depths
// through the room start, from the boot and after coming back from a level.
TEST_F(MainMenuTest, BackdropsKeepTheirDepthsFromBootAndAfterALevel)
{
    const auto check = [&](const char* when) {
        int patterns = 0;
        for (auto* b : g->all<st_ui_background>())
            if (b->index == g->sprites.find("s_bg_blood")) {
                ++patterns;
                EXPECT_EQ(b->depth, 101) << when;
            }
        EXPECT_GE(patterns, 2) << when;
        for (auto* c : g->all<st_ui_color>())
            if (c->ui_type == screen_main || c->ui_type == screen_mode) {
                EXPECT_EQ(c->depth, 102) << when;
            }
    };
    check("from boot");
    g->room_goto("level_test");
    g->step();
    g->room_goto("room_menu");
    g->step();
    check("after a level");
}

TEST_F(MenuTest, EnteringForTheStageCompleteScreenKeepsTheStandingScreensBehindIt)
{
    enter(true);
    total->ui_type = screen_complete_stage;
    g->room_goto("room_menu");
    g->step();
    EXPECT_EQ(shown(), screen_complete_stage);
    std::set<int> built;
    for (auto* b : g->all<button>())
        built.insert(b->ui_type);
    for (int code : {screen_main, screen_mode, screen_mode_stage, screen_mode_challenge,
                     screen_complete_stage})
        EXPECT_TRUE(built.contains(code)) << code;
    EXPECT_EQ(g->count(kind_of<st_ui_game_logo>()), 1);
}

TEST(MenuVersion, TheVersionTextIsVAndTheNumberWithTestInATestBuild)
{
    auto g = test::fresh_game();
    g->ds_game.version = 0.71;
    EXPECT_EQ(sc_version_text(*g), "v0.71");
    g->ds_game.test = true;
    EXPECT_EQ(sc_version_text(*g), "v0.71-test");
}

} // namespace
} // namespace qx3
