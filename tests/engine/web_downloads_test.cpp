// The desktop's downloads: a worker fetches while the steps go on, the answer comes through
// the step's queue, only the allowed schemes are fetched, and a body over the cap or a failed
// fetch leaves the old file whole. A local file stands for the remote end.

#include "tests/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace qx3 {
namespace {

// Fetches through CurlDownloads and waits for the answer that a game step hands to its instances.
// start returns an id, and the result comes later as an async event whose id and status are stored
// here: 0 for success, negative for failure. The tests of finished fetches then check whether the
// target file was replaced or kept its old text. The worker runs beside the test, so they step
// until an answer turns up instead of counting on a fixed step.
class download_answers : public Instance {
public:
    QX3_KIND(download_answers, Instance)
    void on_async(const AsyncEvent& e) override
    {
        if (e.type != download_event)
            return;
        double id = none, status = none;
        const ValueReader answer(e.data);
        answer.read("id", id);
        answer.read("status", status);
        answers.emplace_back(static_cast<int>(id), static_cast<int>(status));
    }
    std::vector<std::pair<int, int>> answers;
};

// A file that can't be opened reads as empty text, the same as an empty one.
std::string text_of(const std::filesystem::path& file)
{
    std::ostringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

class WebDownloadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g->add_room(test::room("downloads"));
        g->enter_room("downloads");
        answers = &g->create<download_answers>(0, 0);
        std::ofstream(source, std::ios::binary) << "[android]\nads_max=2\n";
        // Text that a refused fetch has to leave in place.
        std::ofstream(target, std::ios::binary) << "old";
    }
    std::string file_address() const { return "file://" + source.string(); }
    // Steps until the one answer comes, a few seconds at most; the steps it took.
    int answered()
    {
        // 500 tries with 10 ms between them make about five seconds, and -1 means that no answer
        // came. The list must be empty on entry, or an old answer ends the wait after one step.
        for (int n = 1; n <= 500; ++n) {
            g->step();
            if (!answers->answers.empty())
                return n;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    // Declared before the two paths built from it, as members are initialised in the order of
    // declaration.
    test::DataFolder folder;
    std::filesystem::path source = folder.path() / "remote.ini";
    std::filesystem::path target = folder.path() / "qx3_server.ini";
    std::unique_ptr<Game> g = test::fresh_game();
    download_answers* answers = nullptr;
};

TEST_F(WebDownloadsTest, AFetchedFileArrivesWholeInALaterStep)
{
    CurlDownloads downloads(*g, {.protocols = "file"});
    const int id = downloads.start(file_address(), target);
    EXPECT_GT(id, 0);
    EXPECT_GE(answered(), 1) << "answered by the queue, never inside start";
    ASSERT_EQ(answers->answers.size(), 1u);
    EXPECT_EQ(answers->answers[0], std::make_pair(id, 0));
    EXPECT_EQ(text_of(target), "[android]\nads_max=2\n");
}

TEST_F(WebDownloadsTest, ABodyOverTheCapIsRefusedAndTheOldFileStays)
{
    std::ofstream(source, std::ios::binary) << std::string(2048, 'x');
    CurlDownloads downloads(*g, {.protocols = "file", .max_bytes = 1024});
    downloads.start(file_address(), target);
    ASSERT_GE(answered(), 1);
    EXPECT_LT(answers->answers[0].second, 0);
    EXPECT_EQ(text_of(target), "old");
}

TEST_F(WebDownloadsTest, OnlyHttpsIsFetched)
{
    for (const std::string& address :
         {file_address(), std::string("http://127.0.0.1:9/qx3_server.ini"),
          std::string("ftp://127.0.0.1/qx3_server.ini"), std::string("")}) {
        // Otherwise answered() would stop at the last address's answer.
        answers->answers.clear();
        // Default limits this time. The local file exists and is fetched when its scheme is
        // allowed, so its refusal here comes from the scheme.
        CurlDownloads downloads(*g);
        downloads.start(address, target);
        ASSERT_GE(answered(), 1) << address;
        EXPECT_LT(answers->answers[0].second, 0) << address;
        EXPECT_EQ(text_of(target), "old") << address;
    }
}

TEST_F(WebDownloadsTest, AGameEndingMidDownloadWaitsForNothing)
{
    auto downloads = std::make_unique<CurlDownloads>(*g, DownloadLimits{.protocols = "file"});
    downloads->start(file_address(), target);
    // Ends the downloads while the fetch may still be running, and before the game they answer to.
    // An answer queued by then can still arrive in the step below, but no second one.
    downloads.reset();
    g->step();
    EXPECT_LE(answers->answers.size(), 1u) << "the worker stopped and was joined";
}

} // namespace
} // namespace qx3
