// The money screen from the booted menu, driven by its keys with a recorder in the ad
// network's place: the prize each draw wins, the wheel coming to rest on it from any rotation
// and paying it into the data file, the spin button answering only its own video once, and
// the back button returning to whichever screen opened the money screen.

#include "core/codes.h"
#include "core/money.h"
#include "screens/ads.h"
#include "screens/balance_display.h"
#include "screens/death_screen.h"
#include "screens/money_buttons.h"
#include "screens/money_screen.h"
#include "screens/prize_wheel.h"
#include "tests/hearing.h"
#include "tests/screens/menu_fixture.h"
#include "ui/screen.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Tests the money screen at two levels. MoneyScreenTest walks the whole chain in a fixed order:
// to_main, open_money, a press that asks for a video, a posted answer, until_rest, then 30 steps
// until the prize is paid. WheelTest leaves out the menu and the ads and starts the wheel itself
// with a chosen draw. Both read the balance back from the data file, so a prize counts only once
// it is saved.
constexpr int vk_numpad_plus = 107, vk_w = 87;

// The balance as the data file holds it, -1 when it holds none.
int saved_balance(const IniFile& data, int type)
{
    return static_cast<int>(
        data.read_real("progress", type == money_gold ? "gold" : "crystal", -1));
}

// Steps until the braking wheel stands still; answers whether it did within the limit.
bool until_wheel_rests(Game& g, int limit = 600)
{
    // Steps before it looks, so a call always advances the game at least once, and a wheel that is
    // missing simply uses up the limit.
    for (int n = 0; n < limit; ++n) {
        g.step();
        const st_ui_reel* wheel = g.first<st_ui_reel>();
        // A speed of 0 is not enough alone: the brake flag tells a wheel that has slowed down from
        // one that was never set turning.
        if (wheel && wheel->brake && wheel->_speed == 0)
            return true;
    }
    return false;
}

class MoneyScreenTest : public test::MenuTest {
protected:
    // The main menu of a player past the intro, with a rewarded video ready or not.
    void to_main(bool video_ready = true)
    {
        // Set anew for the current game on each call; until then the recorder is null, so a test
        // that counts sounds calls this first.
        recorder = &test::listen(*g);
        enter(true);
        network().ready_types = video_ready ? ad_rewarded_video : 0;
        key(vk::space);
        // An ASSERT in a helper leaves only the helper, and the test that called it runs on.
        ASSERT_GT(until_shown(screen_main), 0);
        steps(5);
    }
    void open_money()
    {
        key(vk_numpad_plus);
        ASSERT_GT(until_shown(screen_shop_money), 0);
        steps(2);
    }
    // The key takes one step and the wait follows, 21 steps by default, so that a button's delayed
    // action has run before the caller checks it.
    void press(int code, int wait = 20)
    {
        key(code);
        steps(wait);
    }
    // Only posts the event; the game takes it up in the steps that follow, so callers step before
    // they look at the wheel.
    void answer(double value) { g->post({"ad", {{"rewarded_video", value}}}); }
    st_ui_reel& wheel() { return only<st_ui_reel>(); }
    b_spin& spin_button() { return only<b_spin>(); }
    test::RecordingAdNetwork& network()
    {
        // The cast is unchecked: the game has to hold a RecordingAdNetwork.
        return static_cast<test::RecordingAdNetwork&>(*g->ad_network);
    }
    int videos() const
    {
        // Counts since the recording began, so a second request shows as 2.
        return static_cast<int>(std::ranges::count(services.calls, "show_rewarded_video"));
    }
    int saved(int type) const { return saved_balance(data(), type); }
    bool until_rest() { return until_wheel_rests(*g); }

    AudioRecorder* recorder = nullptr;

public:
    // The openers of the money screen, reached from the main menu.
    void stay() {}
    void to_gun_shop()
    {
        key(vk::enter);
        ASSERT_GT(until_shown(screen_mode), 0);
        steps(30);
        key(vk::up);
        ASSERT_GT(until_shown(screen_mode_stage), 0);
        steps(5);
        key(vk_w);
        ASSERT_GT(until_shown(screen_shop_weapon), 0);
        steps(5);
    }
    // A stage hero down for good with no respawn point: the paid respawn is locked, so the
    // money button shows.
    void to_death_screen()
    {
        // No level is played: the mode and the respawn flag are set first, so they are in place
        // when sc_ui_crash builds the screen.
        g->game_mode = mode_stage;
        g->ds_respawn.respawn = false;
        sc_ui_clear(*g, screen_crash);
        sc_ui_crash(*g);
        sc_ui_show(*g, screen_crash);
        steps(5);
    }
};

TEST_F(MoneyScreenTest, EveryDrawWinsTheLastRowItReaches)
{
    to_main();
    const auto& reel = g->ds_cost.reel;
    std::vector<int> wins(reel.size());
    // Both ends count, which makes 101 draws, the sum of the six expected wins.
    for (int draw = 0; draw <= 100; ++draw)
        ++wins[static_cast<size_t>(sc_reel_prize(reel, draw))];
    EXPECT_EQ(wins, (std::vector<int>{30, 35, 15, 15, 2, 4}));
    struct Case {
        int draw, amount, type;
    };
    // Draws 95 and 97 are the first of the last two rows: 30 + 35 + 15 + 15 = 95 draws come before
    // the gold, and its 2 take 95 and 96.
    for (auto [draw, amount, type] : {Case{0, 5, money_crystal},
                                      {95, 3000, money_gold},
                                      {97, 500, money_crystal},
                                      {100, 500, money_crystal}}) {
        const auto& row = reel[static_cast<size_t>(sc_reel_prize(reel, draw))];
        EXPECT_EQ(row.amount, amount) << "draw " << draw;
        EXPECT_EQ(row.type, type) << "draw " << draw;
    }
}

// The money screen alone, built over a boot room, as its button builds it.
class WheelTest : public test::BootTest, public ::testing::Test {
protected:
    WheelTest()
    {
        recorder = &test::listen(*g);
        test::add_art(*g);
        boot("room_boot");
        sc_ui_shop_money(*g, screen_main);
        sc_ui_show(*g, screen_shop_money);
        g->step();
    }
    st_ui_reel& wheel() { return *g->first<st_ui_reel>(); }
    const AnimMoney& pulses() { return g->first<st_ui_money>()->ds_anim_money; }
    int saved(int type) const { return saved_balance(data(), type); }
    bool until_rest() { return until_wheel_rests(*g); }

    AudioRecorder* recorder = nullptr;
};

TEST_F(WheelTest, FromAnyRotationTheWheelRestsOnItsPrizeAndPaysItThirtyStepsLater)
{
    // The lowest draw of each row, the running sum of the wins in the test above: 0, 30, 30 + 35 =
    // 65 and so on.
    const int first_draws[] = {0, 30, 65, 80, 95, 97};
    // All 24 spins use one wheel, so each start must also cope with what the last spin left
    // behind.
    for (double from : {0.0, 90.5, 330.0, 359.0})
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE("from " + std::to_string(from) + ", row " + std::to_string(row));
            const auto prize = g->ds_cost.reel[static_cast<size_t>(row)];
            // The file gives -1 while it holds no balance, so the unpaid check compares the file
            // with itself, and the paid one counts from the live balance.
            const int before = sc_money_get(*g, prize.type), kept = saved(prize.type);
            const int chimes = recorder->count("snd_money_1");
            wheel()._angle = from;
            wheel().start(first_draws[row]);
            ASSERT_TRUE(until_rest());
            // Rows lie 60 degrees apart. Row 4 gives 240 + 90 = 330, so the wheel should rest near
            // 30, where the sum comes to 360 and wraps to 0.
            const double off = std::fmod(row * 60 + wheel()._angle + 90, 360.0);
            // Just short of a full turn is as close as just past it: an off of 359.5 counts as
            // 0.5.
            EXPECT_LT(std::min(off, 360 - off), 1) << "the won row points at the button";
            // The payment falls on the 30th step after the rest, so 29 steps stop right before it.
            test::steps(*g, 29);
            EXPECT_EQ(saved(prize.type), kept) << "not paid before its time";
            g->step();
            EXPECT_EQ(saved(prize.type), before + prize.amount) << "paid and saved";
            EXPECT_EQ(sc_money_get(*g, prize.type), before + prize.amount);
            EXPECT_GT(pulses().scale[static_cast<size_t>(prize.type)], 1);
            // Picks the other currency, which relies on the two type codes being 0 and 1.
            EXPECT_EQ(pulses().scale[static_cast<size_t>(1 - prize.type)], 1);
            EXPECT_EQ(recorder->count("snd_money_1"), chimes + 1);
            // Lets the pulse die down; otherwise the next row, if it pays the other currency,
            // would find this scale still above 1.
            test::steps(*g, 20);
        }
}

TEST_F(MoneyScreenTest, WithoutAVideoReadyEnterOnlyClicksTheLock)
{
    to_main(false);
    open_money();
    EXPECT_TRUE(spin_button().locked);
    EXPECT_DOUBLE_EQ(spin_button().alpha, 0.5);
    // Taken as a baseline, since the way here may have clicked already.
    const int clicks = recorder->count("snd_click_1");
    press(vk::enter);
    EXPECT_GE(recorder->count("snd_click_3_lock"), 1);
    EXPECT_EQ(recorder->count("snd_click_1"), clicks);
    EXPECT_EQ(videos(), 0);
    EXPECT_FALSE(spin_button().spin);
}

TEST_F(MoneyScreenTest, OneVideoSpinsTheWheelOnceAndOnlyOnItsReward)
{
    to_main();
    open_money();
    EXPECT_FALSE(spin_button().locked);
    EXPECT_DOUBLE_EQ(spin_button().alpha, 1);
    press(vk::enter);
    EXPECT_EQ(videos(), 1);
    EXPECT_TRUE(spin_button().spin) << "hidden while its video plays";
    press(vk::enter);
    EXPECT_EQ(videos(), 1) << "a hidden button asks for nothing";
    answer(2);
    steps(5);
    EXPECT_FALSE(wheel().spin) << "a video not watched to its end";
    // The answer of 2 did not use up the request, so a reward that follows it still counts.
    answer(ad_answer_reward);
    steps(1);
    EXPECT_FALSE(wheel().spin);
    steps(1);
    EXPECT_TRUE(wheel().spin) << "two steps after the reward";
    // Read only once the wheel spins, as the test doesn't choose the draw and checks whichever
    // prize came up.
    const int cost = wheel().cost, type = wheel().cost_type;
    const int before = sc_money_get(*g, type);
    steps(30);
    answer(ad_answer_reward);
    steps(5);
    EXPECT_EQ(recorder->count("snd_spin_1"), 1) << "a repeat does not start the wheel again";
    ASSERT_TRUE(until_rest());
    steps(30);
    EXPECT_EQ(saved(type), before + cost);
    EXPECT_FALSE(spin_button().spin) << "shown again once paid";
}

TEST_F(MoneyScreenTest, ARewardItNeverAskedForSpinsNothing)
{
    to_main();
    open_money();
    answer(ad_answer_reward);
    steps(5);
    EXPECT_FALSE(wheel().spin) << "no request at all";
    press(vk::enter);
    // Asks for a second video past the spin button, whose own request is still open.
    sc_ads_show(*g, ad_rewarded_video);
    answer(ad_answer_reward);
    steps(5);
    EXPECT_FALSE(wheel().spin) << "the answer to a later video, another button's";
}

TEST_F(MoneyScreenTest, LeavingMidSpinPaysNothingAndTheNextOpeningHasANewWheel)
{
    to_main();
    const int gold = saved(money_gold), crystal = saved(money_crystal);
    open_money();
    press(vk::enter);
    answer(ad_answer_reward);
    steps(150);
    ASSERT_TRUE(wheel().spin);
    key(vk::backspace);
    ASSERT_GT(until_shown(screen_main), 0);
    // As many steps as until_rest allows a wheel, so one that lived on after the screen closed
    // would have paid by now.
    steps(600);
    EXPECT_EQ(saved(money_gold), gold);
    EXPECT_EQ(saved(money_crystal), crystal);
    open_money();
    EXPECT_DOUBLE_EQ(wheel()._angle, 330);
    EXPECT_FALSE(wheel().spin);
    EXPECT_FALSE(spin_button().spin);
    EXPECT_FALSE(spin_button().locked);
}

TEST_F(MoneyScreenTest, BackReturnsToTheScreenThatOpenedIt)
{
    struct Case {
        const char* name;
        int opener;
        // The openers are public for this pointer: a test body is a derived class, which may not
        // form a pointer to a protected member through the base's name.
        void (MoneyScreenTest::*reach)();
    };
    for (auto [name, opener, reach] :
         {Case{"main menu", screen_main, &MoneyScreenTest::stay},
          {"gun shop", screen_shop_weapon, &MoneyScreenTest::to_gun_shop},
          {"death screen", screen_crash, &MoneyScreenTest::to_death_screen}}) {
        SCOPED_TRACE(name);
        new_run();
        to_main();
        (this->*reach)();
        // Stops the case here if the opener's own ASSERT failed inside its helper.
        ASSERT_EQ(shown(), opener);
        open_money();
        key(vk::backspace);
        EXPECT_GT(until_shown(opener), 0);
    }
}

} // namespace
} // namespace qx3
