// Finding the game's own files through the program's path: the build's share/qx3 beside the
// program, an install's share/qx3 beside bin/, then the install prefix's.

#include "engine/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx3 {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch tree, named after the test so that two of them never share one.
class GameFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        top = fs::temp_directory_path() /
              ("qx3_game_files_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run that was cut short may have left under the same name.
        fs::remove_all(top);
        fs::create_directories(top / "bin");
    }
    void TearDown() override { fs::remove_all(top); }
    // Makes a root count as game files: the search goes by the `rooms` folder inside it.
    void rooms_in(const fs::path& root) { fs::create_directories(root / "rooms"); }
    fs::path top;
};

TEST_F(GameFilesTest, TheFirstPlaceHoldingRoomsIsTaken)
{
    struct Case {
        const char* what;
        bool beside, install, prefix;
        fs::path expected; // relative to top
    };
    // Each case takes away the place that won the one before, so the three together pin the order
    // of the search.
    const Case cases[] = {
        {"a build's files beside the program", true, true, true, "bin/share/qx3"},
        {"an install's beside its bin/", false, true, true, "share/qx3"},
        {"the install prefix's last", false, false, true, "usr/share/qx3"},
    };
    for (const Case& c : cases) {
        // Without a fresh tree the folders of the previous case would still be there and win
        // again.
        fs::remove_all(top);
        fs::create_directories(top / "bin");
        if (c.beside)
            rooms_in(top / "bin/share/qx3");
        if (c.install)
            rooms_in(top / "share/qx3");
        if (c.prefix)
            rooms_in(top / "usr/share/qx3");
        const auto files = find_game_files(top / "bin", top / "usr/share/qx3");
        ASSERT_TRUE(files) << c.what;
        // Both sides are normalised, so a root reached through `bin/..` equals the plain path.
        EXPECT_EQ(files->root.lexically_normal(), (top / c.expected).lexically_normal()) << c.what;
        EXPECT_EQ(files->rooms(), files->root / "rooms");
        EXPECT_EQ(files->overrides(), files->root / "override");
    }
}

TEST_F(GameFilesTest, WithNoneEveryPlaceLookedIsNamed)
{
    fs::create_directories(top / "share/qx3"); // a share folder without rooms is not one
    std::string looked;
    EXPECT_FALSE(find_game_files(top / "bin", top / "usr/share/qx3", &looked));
    EXPECT_NE(looked.find((top / "bin/share/qx3/rooms").string()), std::string::npos) << looked;
    EXPECT_NE(looked.find((top / "share/qx3/rooms").string()), std::string::npos) << looked;
    EXPECT_NE(looked.find((top / "usr/share/qx3/rooms").string()), std::string::npos) << looked;
    // With neither a program folder nor a prefix there is no path to name, so the message has to
    // say so in words.
    EXPECT_FALSE(find_game_files("", "", &looked));
    EXPECT_NE(looked.find("unknown"), std::string::npos) << looked;
}

} // namespace
} // namespace qx3
