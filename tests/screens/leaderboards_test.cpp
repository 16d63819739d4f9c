// The records reach the game services' boards: each speedrun's best time in hundredths and
// the intro kill record, only when their check values hold; the leaderboard button on the
// challenge list posts at most once in 600 steps and shows its board at every press.

#include "core/check_value.h"
#include "core/leaderboards.h"
#include "screens/link_buttons.h"
#include "tests/screens/menu_fixture.h"

#include <algorithm>

namespace qx3 {
namespace {

// Checks which saved records are sent to the game services' boards, and when. The best_time()
// helpers write the saved data, enter_with() or to_challenges() starts the game on it, and the
// tests then read the log of service calls. That log is cleared just before the action under test,
// so calls made on the way there do not count. A record is posted only if the check value saved
// beside it matches.
std::string best_time(const std::string& key, double seconds, double check)
{
    return "[challenge_" + key + "]\nbest_time=" + std::to_string(seconds) +
           "\nbest_time_f=" + std::to_string(check) + "\n";
}

// Computes the matching check value, so the time counts as genuine; the overload above takes any
// value and can write an altered one.
std::string best_time(const std::string& key, double seconds)
{
    return best_time(key, seconds, sc_encrypt(seconds));
}

class LeaderboardsTest : public test::MenuTest {
protected:
    // Keeps the order of the calls and leaves out those that have nothing to do with the boards,
    // so a test can compare the whole sequence.
    std::vector<std::string> posted() const
    {
        std::vector<std::string> out;
        std::ranges::copy_if(services.calls, std::back_inserter(out), [](const std::string& c) {
            return c.starts_with("submit ") || c.starts_with("show ") || c == "sign_in";
        });
        return out;
    }
    int count(const std::string& call) const
    {
        return static_cast<int>(std::ranges::count(services.calls, call));
    }
    // From the title through the main menu and the mode choice to the challenge list.
    void to_challenges(const std::string& data, int current = 1)
    {
        // The challenge number is saved data, so it must be in place before the game starts.
        to_mode_choice("challenge_current=" + std::to_string(current) + "\n" + data);
        key(vk::down);
        ASSERT_GT(until_shown(screen_mode_challenge), 0);
        steps(5);
        services.calls.clear();
    }
    b_leader& leader() { return on<b_leader>(screen_mode_challenge); }
};

TEST_F(LeaderboardsTest, BestTimesArePostedInHundredthsAndAlteredOnesNot)
{
    // 4.35 times 100 comes out just below 435 in floating point, so the expected 435 shows that
    // the hundredths are rounded and not cut off. The check value of 1234 does not belong to 9.5,
    // while the intro's 0 has a matching one and is still left out.
    enter_with(best_time("tr1", 23.45) + best_time("tr2", 4.35) + best_time("tr3", 9.5, 1234) +
               "[stats]\nintro=0\nintro_f=" + std::to_string(sc_encrypt(0)) + "\n");
    services.calls.clear();
    sc_post_leaderboard(*g);
    EXPECT_EQ(posted(), (std::vector<std::string>{"sign_in", "submit qx3_speedrun_tr1 2345",
                                                  "submit qx3_speedrun_tr2 435"}))
        << "tr3's time was altered; an intro record of 0 is no record";
}

TEST_F(LeaderboardsTest, TheIntroRecordIsPostedOnlyWhenItsCheckValueHolds)
{
    struct Case {
        double check;
        bool posted;
    };
    // The record is 12 both times. A check value made for 13 must keep it from being posted.
    for (const Case& c : {Case{sc_encrypt(12), true}, Case{sc_encrypt(13), false}}) {
        new_run();
        enter_with("[stats]\nintro=12\nintro_f=" + std::to_string(c.check) + "\n");
        services.calls.clear();
        sc_post_leaderboard(*g);
        EXPECT_EQ(count("submit qx3_intro 12"), c.posted ? 1 : 0);
    }
}

TEST_F(LeaderboardsTest, TwoPressesWithinTenSecondsPostOnceAndShowTwice)
{
    to_challenges(best_time("tr1", 23.45));
    EXPECT_EQ(leader().board, "qx3_speedrun_tr1");
    EXPECT_FALSE(leader().locked);
    tap(leader().x, leader().y);
    // The second press falls inside the 600 steps after the first post, so it shows the board
    // without posting.
    steps(300);
    tap(leader().x, leader().y);
    steps(20);
    EXPECT_EQ(count("submit qx3_speedrun_tr1 2345"), 1);
    EXPECT_EQ(count("show qx3_speedrun_tr1"), 2);
    // The third press comes over 620 steps after the first but little more than 320 after the
    // second. That it posts shows the wait runs from the last post and not from the last press.
    steps(300);
    tap(leader().x, leader().y);
    steps(20);
    EXPECT_EQ(count("submit qx3_speedrun_tr1 2345"), 2) << "600 steps later it posts again";
}

TEST_F(LeaderboardsTest, AnArenaHasNoBoardItsPressPostsAndShowsNothing)
{
    to_challenges("[challenge_a1]\nlocked=0\n" + best_time("tr1", 23.45), 5);
    // Challenge numbers count from 1 and the list from 0, so challenge 5 is names[4].
    ASSERT_EQ(g->ds_challenge.names[4], "a1");
    EXPECT_TRUE(leader().locked);
    EXPECT_DOUBLE_EQ(leader().alpha, 0.25);
    tap(leader().x, leader().y);
    steps(20);
    // The press still posts the saved speedrun time. What an arena lacks is a board to show, so no
    // show call follows.
    EXPECT_EQ(count("submit qx3_speedrun_tr1 2345"), 1);
    EXPECT_TRUE(std::ranges::none_of(services.calls,
                                     [](const std::string& c) { return c.starts_with("show "); }));
}

} // namespace
} // namespace qx3
