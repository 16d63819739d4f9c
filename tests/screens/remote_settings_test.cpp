// The remote settings tune the interstitials' pacing for the run: fetched once, 30 steps
// after the boot and every 30 steps while offline, read in the step after the answer, held
// to their ranges, and a failed, damaged or empty file keeps the pacing. A recorder answers
// in place of the network, writing the file it is given.

#include "core/game.h"
#include "screens/ads.h"
#include "screens/remote_settings.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qx3 {
namespace {

// The tests put a recorder in the game's place for downloads, run the game by steps and read the
// pacing back from ds_setting.ads. start() installs the recorder before the boot and gives the
// controller its address after it, because the controller is there only once the game has booted.
// The recorder queues its answer in the very step it is asked, so the checks turn on step counts:
// 30 to the request and one more to the reading.
class RecordingDownloads : public WebDownloads {
public:
    explicit RecordingDownloads(World& world) : world_(world) {}
    bool connected() const override { return online; }
    int start(const std::string& address, const std::filesystem::path& file) override
    {
        // The file is written before the event is posted, so whoever handles the event finds it
        // complete. A status other than 0 writes nothing, and ids count from 1.
        asked.push_back(address);
        asked_at.push_back(world_.step_count());
        if (status == 0)
            std::ofstream(file, std::ios::binary) << body;
        world_.post({download_event, {{"id", double(++last_id)}, {"status", double(status)}}});
        return last_id;
    }

    bool online = true;
    std::string body;
    int status = 0;
    std::vector<std::string> asked;
    std::vector<long> asked_at;
    int last_id = 0;

private:
    World& world_;
};

constexpr const char* address =
    "https://settings.example/qx3_server.ini?key=0123456789abcdefghijklmno";

class RemoteSettingsTest : public test::BootTest, public ::testing::Test {
protected:
    // Boots with the remote address given to the controller, as a build with one has it.
    void start(const std::string& body, int status = 0, bool online = true,
               bool with_address = true)
    {
        // g owns the recorder after the move; the raw pointer kept here is how the tests go on
        // reading and changing it.
        auto d = std::make_unique<RecordingDownloads>(*g);
        downloads = d.get();
        downloads->body = body;
        downloads->status = status;
        downloads->online = online;
        g->downloads = std::move(d);
        add_room("room_menu");
        boot("room_boot");
        server = g->first<controller_server>();
        ASSERT_NE(server, nullptr);
        if (!with_address)
            return;
        server->ds_server.ini.drop = address;
        // The countdown starts afresh here, after the boot, so steps(30) ends on the first
        // request.
        server->timer[0] = server->ds_server.refresh;
    }
    void steps(int n) { test::steps(*g, n); }
    const auto& ads() const { return g->ds_setting.ads; }

    RecordingDownloads* downloads = nullptr;
    controller_server* server = nullptr;
};

TEST_F(RemoteSettingsTest, AdsMaxTwoShowsEverySecondRequestFromTheStepAfterTheAnswer)
{
    start("[android]\nads_max=2\nads_delay=40\n");
    steps(30);
    ASSERT_EQ(downloads->asked, std::vector<std::string>{address});
    EXPECT_EQ(ads().add_max, 5) << "nothing is read in the step the file is asked for";
    steps(1);
    EXPECT_EQ(ads().add_max, 2) << "read as the answer comes, at the next step";
    EXPECT_EQ(ads().delay_def, 40);
    auto& network = static_cast<test::RecordingAdNetwork&>(*g->ad_network);
    // With an interstitial ready and the count put to 0, six requests at add_max 2 show 6 / 2 = 3.
    network.ready_types = ad_interstitial;
    g->ds_setting.ads.init = true;
    g->ds_setting.ads.add = 0;
    services.calls.clear();
    for (int n = 0; n < 6; ++n)
        sc_ads_show(*g, ad_interstitial);
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "show_interstitial"), 3);
    // These steps hold twenty periods of 30, and none of them may ask again.
    steps(600);
    EXPECT_EQ(downloads->asked.size(), 1u) << "once a run";
}

TEST_F(RemoteSettingsTest, EachValueIsRoundedAndHeldToItsRangeOrKept)
{
    struct Case {
        const char* file;
        int status;
        int add_max, delay_def;
    };
    // From the defaults 5 and 15: 0 and -3 rise to 1, 1e12 falls to 20 and 120, and a half goes to
    // the even number, 2.5 to 2 and 32.5 to 32. Text, nan and inf are not held to a range but keep
    // the defaults, as do another section and status -1.
    for (const Case& c : {
             Case{"[android]\nads_max=0\nads_delay=0\n", 0, 1, 1},
             Case{"[android]\nads_max=-3\nads_delay=-3\n", 0, 1, 1},
             Case{"[android]\nads_max=abc\nads_delay=abc\n", 0, 5, 15},
             Case{"[android]\nads_max=1e12\nads_delay=1e12\n", 0, 20, 120},
             Case{"[android]\nads_max=2.5\nads_delay=32.5\n", 0, 2, 32},
             Case{"[android]\nads_max=nan\nads_delay=inf\n", 0, 5, 15},
             Case{"[ios]\nads_max=2\nads_delay=40\n", 0, 5, 15},
             Case{"\x89PNG\r\n\x1a\n\x00\x01", 0, 5, 15},
             Case{"[android]\nads_max=2\nads_delay=40\n", -1, 5, 15},
         }) {
        new_run();
        start(c.file, c.status);
        steps(100);
        EXPECT_EQ(ads().add_max, c.add_max) << c.file << " status " << c.status;
        EXPECT_EQ(ads().delay_def, c.delay_def) << c.file << " status " << c.status;
        EXPECT_EQ(downloads->asked.size(), 1u) << "a failure is final: " << c.status;
    }
}

TEST_F(RemoteSettingsTest, OfflineItTriesEveryThirtySteps)
{
    start("[android]\nads_max=2\n", 0, false);
    // Tries at 30, 60 and 90 find no connection. The next is due at 120, 25 steps after the
    // connection returns and within the 40 stepped below.
    steps(95);
    EXPECT_TRUE(downloads->asked.empty());
    const long online_at = g->step_count();
    downloads->online = true;
    steps(40);
    ASSERT_EQ(downloads->asked_at.size(), 1u);
    EXPECT_LE(downloads->asked_at[0] - online_at, 30);
    steps(2);
    EXPECT_EQ(ads().add_max, 2);
}

TEST_F(RemoteSettingsTest, WithNoAddressNothingIsFetched)
{
    start("[android]\nads_max=2\n", 0, true, false);
    // start() left the address as the build has it, so a build with its own would rightly fetch.
    if (!server->ds_server.ini.drop.empty())
        GTEST_SKIP() << "this build has a remote address";
    steps(300);
    EXPECT_TRUE(downloads->asked.empty());
    EXPECT_EQ(ads().add_max, 5);
}

} // namespace
} // namespace qx3
