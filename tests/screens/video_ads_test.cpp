// Rewarded videos on the desktop: the stand-in ad covers the window for a while, then answers
// as a watched video, and only the video button whose screen is shown pays its reward, for
// its own request, once.

#include "core/create.h"
#include "core/screen_codes.h"
#include "engine/desktop_ad_cover.h"
#include "screens/ads.h"
#include "screens/button_look.h"
#include "screens/video_button.h"
#include "tests/harness.h"
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace qx3 {

// Counts its rewards instead of acting on them, so a test can tell both whether a button was paid
// and whether it was paid twice.
class b_test_video : public b_video {
public:
    QX3_KIND(b_test_video, b_video)
    void on_create() override
    {
        b_video::on_create();
        sc_button_look(*this, "s_b_mode");
    }
    void on_reward() override { ++rewards; }
    int rewards = 0;
};

namespace {

class VideoAdsTest : public ::testing::Test {
protected:
    VideoAdsTest()
    {
        test::add_art(*g);
        g->add_room(test::room("room_test"));
        g->enter_room("room_test");
        g->ds_setting.ads.init = true;
        // The tag in force when a button is created settles its screen. It changes between the two
        // creations, so both buttons are of one kind but only the first belongs to the screen
        // shown below.
        g->ui_tag = screen_main;
        shown = &ui_instance_create<b_test_video>(*g, 640, 360);
        g->ui_tag = screen_mode;
        hidden = &ui_instance_create<b_test_video>(*g, 640, 600);
        sc_ui_show(*g, screen_main);
        // No master controller here frees the press lock the switch took.
        g->button_pressed = false;
        test::steps(*g, 2);
    }
    // The finger is down for one step, and the 20 steps after it give the button's delay time to
    // run out. The ad is therefore already up when this returns, and part of its length may have
    // passed.
    void tap(double x, double y)
    {
        g->input.finger_down(0, x, y);
        g->step();
        g->input.finger_up(0);
        test::steps(*g, 20);
    }
    int covers() const { return g->count(kind_of<desktop_ad_cover>()); }

    // Made before the constructor's body, which fills it with the room and the buttons.
    std::unique_ptr<Game> g = test::fresh_game();
    b_test_video* shown = nullptr;
    b_test_video* hidden = nullptr;
};

// The setup has already set ads.init, so the lock seen here comes from the network not having been
// started.
TEST_F(VideoAdsTest, BeforeTheNetworkStartsNoVideoIsOfferedAndAPressShowsNothing)
{
    EXPECT_TRUE(shown->locked);
    tap(shown->x, shown->y);
    EXPECT_EQ(covers(), 0);
}

TEST_F(VideoAdsTest, AWatchedVideoCoversTheWindowThenPaysTheShownButtonOnly)
{
    g->ad_network->start("", ad_interstitial | ad_rewarded_video, false);
    g->step();
    EXPECT_FALSE(shown->locked);
    tap(shown->x, shown->y);
    ASSERT_EQ(covers(), 1) << "the placeholder ad covers the window";
    // The ad came up somewhere within the 21 steps of tap, so it is at most desktop_ad_steps - 9
    // steps old here and at least desktop_ad_steps old after the 30 steps that follow.
    test::steps(*g, desktop_ad_steps - 30);
    EXPECT_EQ(shown->rewards, 0) << "paid only once the video has ended";
    test::steps(*g, 30);
    EXPECT_EQ(covers(), 0);
    EXPECT_EQ(shown->rewards, 1);
    EXPECT_EQ(hidden->rewards, 0) << "its screen was not shown";
}

TEST_F(VideoAdsTest, OnlyTheAnswerToItsOwnVideoPaysAndOnlyOnce)
{
    g->ad_network->start("", ad_interstitial | ad_rewarded_video, false);
    g->step();
    // Built by hand in the form the reward answer takes, so the test can choose when it arrives.
    // The code goes in as a double, since the number in text form would not count as a reward.
    const AsyncEvent reward{"ad", {{"rewarded_video", static_cast<double>(ad_answer_reward)}}};
    g->post(reward);
    test::steps(*g, 2);
    EXPECT_EQ(shown->rewards, 0) << "never asked for";
    tap(shown->x, shown->y);
    // Posted while the ad is still up, so this answer arrives ahead of the ad's own and uses up
    // the button's request.
    g->post(reward);
    test::steps(*g, 2);
    EXPECT_EQ(shown->rewards, 1);
    test::steps(*g, desktop_ad_steps);
    ASSERT_EQ(covers(), 0);
    EXPECT_EQ(shown->rewards, 1) << "the ad's own answer came after ours: a repeat";
    tap(shown->x, shown->y);
    // A second video asked for by someone else. The button's own request from the tap still has no
    // answer, yet it must not claim the one that comes now.
    sc_ads_show(*g, ad_rewarded_video);
    g->post(reward);
    test::steps(*g, 2);
    EXPECT_EQ(shown->rewards, 1) << "the latest video is another's";
}

TEST_F(VideoAdsTest, TheAdTakesEveryTouchWhileItCoversTheWindow)
{
    g->ad_network->start("", ad_interstitial | ad_rewarded_video, false);
    g->step();
    tap(shown->x, shown->y);
    ASSERT_EQ(covers(), 1);
    // Aimed at the very place where the button lies under the ad.
    tap(shown->x, shown->y);
    EXPECT_EQ(covers(), 1) << "the button under the ad is not pressed";
    // This finger goes down while the ad is up and stays down past its end, so its release happens
    // with the button uncovered.
    g->input.finger_down(0, shown->x, shown->y);
    test::steps(*g, desktop_ad_steps);
    ASSERT_EQ(covers(), 0);
    g->input.finger_up(0);
    test::steps(*g, 20);
    EXPECT_EQ(covers(), 0) << "a finger put down on the ad is the ad's until it lifts";
    EXPECT_EQ(shown->rewards, 1);
    tap(shown->x, shown->y);
    EXPECT_EQ(covers(), 1) << "once the ad is gone the button takes touches again";
}

TEST_F(VideoAdsTest, AnInterstitialCoversTheWindowAndPaysNothing)
{
    g->ad_network->start("", ad_interstitial | ad_rewarded_video, false);
    g->ds_setting.ads.add = g->ds_setting.ads.add_max;
    sc_ads_show(*g, ad_interstitial);
    // No step comes between the call and this check: the cover exists as soon as sc_ads_show
    // returns.
    EXPECT_EQ(covers(), 1);
    test::steps(*g, desktop_ad_steps + 2);
    EXPECT_EQ(covers(), 0);
    EXPECT_EQ(shown->rewards, 0);
}

TEST(VideoAnswer, OnlyTheRewardAnswerOfAnAdEventEarnsTheReward)
{
    struct Case {
        AsyncEvent event;
        bool earned;
    };
    // The refused cases each depart from the first in one respect: another answer number, the
    // number as text, another key, no key at all, and another event type.
    const Case cases[] = {{{"ad", {{"rewarded_video", 3.0}}}, true},
                          {{"ad", {{"rewarded_video", 2.0}}}, false},
                          {{"ad", {{"rewarded_video", std::string("3")}}}, false},
                          {{"ad", {{"interstitial", 3.0}}}, false},
                          {{"ad", {}}, false},
                          {{"http", {{"rewarded_video", 3.0}}}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(sc_ads_rewarded(c.event), c.earned) << c.event.type;
}

} // namespace
} // namespace qx3
