// A recorded speedrun played to its finish screen, then its next button: a first run shows
// the new-record badge, and the next challenge in the table's order starts at once when it
// is a speedrun, or the challenge list opens in the menu room when it is an arena.

#include "core/challenge_table.h"
#include "core/controller_total.h"
#include "engine/input_script.h"
#include "rooms/speedrun_start.h"
#include "screens/finish_screen.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

const std::filesystem::path rooms = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";

class NextSpeedrunTest : public ::testing::Test {
protected:
    NextSpeedrunTest()
    {
        g->data_dir = folder.path();
        g->seed = 1;
        g->set_rooms_folder(rooms);
        test::add_art(*g);
        total = &g->create<controller_total>(0, 0);
    }
    // The room's recorded run to the win, then the steps to the finish screen and its result.
    void win(const std::string& room)
    {
        ASSERT_TRUE(speedrun_start(*g, room));
        InputScript script;
        ASSERT_TRUE(script.load((rooms / (room + ".input")).string())) << script.error();
        for (long n = 0; n < 60L * 60 * 3 && !g->win; ++n) {
            script.feed(n, g->input);
            g->step();
        }
        ASSERT_TRUE(g->win);
        for (int n = 0; n < 100 && total->ui_type != screen_finish; ++n)
            g->step();
        ASSERT_EQ(total->ui_type, screen_finish);
        test::steps(*g, 2);
    }
    void next(const std::string& room)
    {
        g->input.key_down(vk::enter);
        g->step();
        g->input.key_up(vk::enter);
        for (int n = 0; n < 60 && g->room() == room; ++n)
            g->step();
    }

    test::DataFolder folder;
    std::unique_ptr<Game> g = test::fresh_game(1);
    controller_total* total = nullptr;
};

TEST_F(NextSpeedrunTest, AFirstRunShowsTheBadgeAndNextStartsTheFollowingSpeedrun)
{
    win("level_1");
    ASSERT_EQ(sc_challenge_name(*g), "s5");
    const st_ui_finish* result = g->first<st_ui_finish>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->record) << "no best time before";
    next("level_1");
    EXPECT_EQ(g->room(), "level_7");
    EXPECT_EQ(sc_challenge_name(*g), "s2");
    EXPECT_EQ(g->game_mode, mode_speedrun);
    EXPECT_EQ(g->attempt, 1) << "a fresh count of attempts";
}

TEST_F(NextSpeedrunTest, NextBeforeAnArenaChallengeOpensTheChallengeList)
{
    win("level_9");
    ASSERT_EQ(sc_challenge_name(*g), "s10");
    next("level_9");
    EXPECT_EQ(g->room(), "room_menu");
    EXPECT_EQ(sc_challenge_name(*g), "a3");
    EXPECT_EQ(total->ui_type, screen_mode_challenge);
}

} // namespace
} // namespace qx3
