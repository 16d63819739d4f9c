// Ad pacing: interstitials on every fifth counted request when one is ready, a video or a
// shown ad starting the count again, and nothing counted before the network has started.

#include "screens/ads.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

class AdsTest : public ::testing::Test {
protected:
    AdsTest()
    {
        // The game owns the network; the raw pointer kept beside it lets a test change what is
        // ready, and is valid only while the game keeps this network.
        auto network = std::make_unique<test::RecordingAdNetwork>(log);
        network_ = network.get();
        g->ad_network = std::move(network);
        g->ds_setting.ads.init = true;
        network_->ready_types = ad_interstitial | ad_rewarded_video;
    }
    int shown(const std::string& call) const
    {
        return static_cast<int>(std::count(log.calls.begin(), log.calls.end(), call));
    }
    // The requests, from 1, after which an interstitial was shown.
    std::vector<int> interstitials_in(int requests)
    {
        // Numbers start at 1 in each call, but the game's own count carries on between calls. Four
        // requests followed by a call with one therefore give {1} for the fifth request.
        std::vector<int> out;
        for (int n = 1; n <= requests; ++n) {
            const int before = shown("show_interstitial");
            sc_ads_show(*g, ad_interstitial);
            if (shown("show_interstitial") > before)
                out.push_back(n);
        }
        return out;
    }

    // Declared before the game, so it is destroyed after the network that records into it.
    test::ServiceLog log;
    std::unique_ptr<Game> g = test::fresh_game();
    test::RecordingAdNetwork* network_ = nullptr;
};

TEST_F(AdsTest, EveryFifthRequestShowsAnInterstitialAndWaitsLonger)
{
    EXPECT_EQ(interstitials_in(4), std::vector<int>{});
    EXPECT_EQ(g->ds_setting.ads.delay, 1);
    EXPECT_EQ(interstitials_in(1), std::vector<int>{1});
    EXPECT_EQ(g->ds_setting.ads.delay, 15) << "the caller waits for the ad's pause";
    EXPECT_EQ(interstitials_in(5), std::vector<int>{5}) << "the count starts again";
}

TEST_F(AdsTest, WithNoAdReadyTheCountStaysUntilOneIs)
{
    network_->ready_types = 0;
    EXPECT_EQ(interstitials_in(5), std::vector<int>{});
    network_->ready_types = ad_interstitial;
    // Five requests went by with nothing ready and the count was not lost, so the very next one
    // shows the ad.
    EXPECT_EQ(interstitials_in(1), std::vector<int>{1}) << "the sixth request shows it";
}

TEST_F(AdsTest, AVideoStartsTheCountAgain)
{
    interstitials_in(3);
    sc_ads_show(*g, ad_rewarded_video);
    EXPECT_EQ(shown("show_rewarded_video"), 1);
    // Had the video not cleared the three requests before it, the ad would come at the second
    // request here, not the fifth.
    EXPECT_EQ(interstitials_in(5), std::vector<int>{5});
}

TEST_F(AdsTest, AForcedRequestShowsWheneverAnAdIsReady)
{
    interstitials_in(1);
    // Putting the count at its maximum is what forces the ad: after one request, four more would
    // otherwise be needed.
    g->ds_setting.ads.add = g->ds_setting.ads.add_max;
    EXPECT_EQ(interstitials_in(1), std::vector<int>{1});
}

TEST_F(AdsTest, NothingIsCountedOrShownBeforeTheNetworkStarts)
{
    g->ds_setting.ads.init = false;
    // A long wait left from earlier must drop back to 1 even though no request is counted.
    g->ds_setting.ads.delay = 15;
    EXPECT_EQ(interstitials_in(7), std::vector<int>{});
    sc_ads_show(*g, ad_rewarded_video);
    EXPECT_EQ(g->ds_setting.ads.add, 0);
    EXPECT_EQ(g->ds_setting.ads.delay, 1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AdsTest, ReadinessIsTheNetworksAnswerOfZero)
{
    network_->ready_types = ad_rewarded_video;
    EXPECT_TRUE(sc_ads_loaded(*g, ad_rewarded_video));
    EXPECT_FALSE(sc_ads_loaded(*g, ad_interstitial));
}

} // namespace
} // namespace qx3
