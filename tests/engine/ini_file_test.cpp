// INI storage: values read back as written, damaged files read as empty, and saves that
// never leave half a file.

#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "engine/ini_file.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <random>
#include <sstream>
#include <unistd.h>

namespace qx3 {
namespace {

// Reads the bytes as they are; a file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed before the
// function returns and the text can be read at once.
void spit(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// `folder` must stay declared before `path`, whose initialiser uses it.
class IniFileTest : public ::testing::Test {
protected:
    test::DataFolder folder;
    std::filesystem::path path = folder.path() / "data.ini";
};

TEST_F(IniFileTest, RealsReadBackExactly)
{
    // Most of these have no exact binary form, and 1e-300 would become 0 with a fixed number of
    // decimals, so the text must carry enough digits for an exact comparison.
    const double values[] = {0.71, 12.33, 0.01, 999.99, 1.0 / 3, -4, 1e-300, 123456789.125};
    {
        // The inner scope matters: the writes reach the disk when `f` is destroyed, and the second
        // IniFile then reads the file rather than memory.
        IniFile f(path);
        int n = 0;
        for (double v : values)
            f.write_real("s", "k" + std::to_string(n++), v);
    }
    IniFile f(path);
    int n = 0;
    for (double v : values)
        EXPECT_EQ(f.read_real("s", "k" + std::to_string(n++), 0), v);
}

TEST_F(IniFileTest, TextsBooleansAndDeletion)
{
    {
        IniFile f(path);
        f.write_text("progress", "actor_current", "ninja");
        f.write_bool("game", "rate", true);
        f.write_real("stage_2", "level", 3);
        f.write_real("stage_3", "level", 2);
        // A raw line break would split the value over two lines of the file, so it is stored as a
        // space.
        f.write_text("progress", "broken", "one\ntwo");
    }
    {
        IniFile f(path);
        EXPECT_EQ(f.read_text("progress", "actor_current"), "ninja");
        EXPECT_EQ(f.read_text("progress", "broken"), "one two");
        EXPECT_TRUE(f.read_bool("game", "rate", false));
        f.delete_key("progress", "actor_current");
        // Only the named section goes: stage_2 then reads as the default 1, while its neighbour
        // stage_3 keeps its 2.
        f.delete_section("stage_2");
    }
    IniFile f(path);
    EXPECT_FALSE(f.has("progress", "actor_current"));
    EXPECT_EQ(f.read_real("stage_2", "level", 1), 1);
    EXPECT_EQ(f.read_real("stage_3", "level", 1), 2);
}

TEST_F(IniFileTest, ValuesThatAreNotCleanNumbersReadAsTheDefault)
{
    // In turn: trailing letters, not a number, infinity, nothing at all, hexadecimal, two good
    // numbers, and one too large for a double. A value is taken whole or not at all, so `12abc`
    // gives the default and not 12.
    spit(path, "[s]\na = 12abc\nb = nan\nc = inf\nd =\ne = 0x10\nf = 2.5\ng = 2\nh = 1e999\n");
    IniFile f(path);
    for (const char* key : {"a", "b", "c", "d", "e", "h"})
        EXPECT_EQ(f.read_real("s", key, 7), 7) << key;
    EXPECT_EQ(f.read_real("s", "f", 7), 2.5);
    EXPECT_TRUE(f.read_bool("s", "missing", true));
    // The defaults differ on purpose: 2.5 gives true and 2 gives false, so the answer follows the
    // default and not whether the number is zero.
    EXPECT_TRUE(f.read_bool("s", "f", true)) << "neither 1 nor 0";
    EXPECT_FALSE(f.read_bool("s", "g", false)) << "neither 1 nor 0";
}

TEST_F(IniFileTest, DamagedFilesReadAsEmptyAndNeverCrash)
{
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // The case with a zero byte is given its length, because a string built from the bare literal
    // would stop at that byte.
    const std::string cases[] = {"",
                                 "[progress",
                                 "[progress]\ngold = 5",
                                 "\xEF\xBB\xBF",
                                 std::string("[a]\nb = 1\0\n[c", 14),
                                 noise,
                                 "not an ini file at all, just words"};
    for (const std::string& text : cases) {
        spit(path, text);
        IniFile f(path);
        // The results are dropped: for these inputs it is enough that reading comes back.
        f.read_real("progress", "gold", 100);
        f.read_text("progress", "actor_list");
    }
    spit(path, "[progress]\ngold = 5");
    EXPECT_EQ(IniFile(path).read_real("progress", "gold", 100), 5) << "a cut-off last line";
    // 36 is the full length of the literal, both zero bytes included; a smaller count would cut
    // into the gold line that is read back.
    spit(path, std::string("[a]\nb = 1\0\0junk\n[progress]\ngold = 6\n", 36));
    EXPECT_EQ(IniFile(path).read_real("progress", "gold", 100), 6) << "lines after a zero byte";
}

TEST_F(IniFileTest, ASaveWritesOnlyNamedKeysInsideSections)
{
    // The literal is split after \x02 because a hex escape takes every hex digit that follows, and
    // the `b` of `bin` is one.
    spit(path, std::string("stray = 1\n\x01\x7f = 2\n[progress]\ngold = 500\n\x02"
                           "bin = 3\n"
                           "[\x03x]\nk = 4\n[stats]\nmonster = 7\n"));
    {
        // One write is enough to have the whole file written anew when `f` goes out of scope, and
        // that is when the stray lines are dropped.
        IniFile f(path);
        f.write_real("progress", "crystal", 20);
    }
    // The key before any section, the keys with control characters and the section with one in its
    // name are gone, along with that section's `k`. The new key joins the end of its own section.
    EXPECT_EQ(slurp(path), "[progress]\ngold = 500\ncrystal = 20\n\n\n[stats]\nmonster = 7\n");
}

TEST_F(IniFileTest, AMissingFileIsEmptyAndIsMadeOnTheFirstWrite)
{
    IniFile f(path);
    // Reading alone must not create the file; it appears once a write has been followed by
    // close().
    EXPECT_EQ(f.read_real("progress", "gold", 100), 100);
    EXPECT_FALSE(std::filesystem::exists(path));
    f.write_real("progress", "gold", 5);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // A directory in the file's place cannot be read as a file whatever rights the account has,
    // which permission bits would not ensure for root.
    std::filesystem::create_directory(path);
    IniFile f(path);
    f.write_real("progress", "gold", 5);
    // close() is where the failure shows, since write_real() returns nothing that is checked here.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(IniFileTest, ASaveInterruptedBeforeTheRenameLeavesTheOldFileWhole)
{
    spit(path, "[progress]\ngold = 500\n");
    {
        // The new text is written but never put in place, so leaving the scope acts as the
        // interruption, and the destructor has to remove the temporary file.
        AtomicFile file(path);
        ASSERT_TRUE(file.write("[progress]\ngold = 1\n"));
        EXPECT_EQ(slurp(path), "[progress]\ngold = 500\n");
    }
    EXPECT_EQ(slurp(path), "[progress]\ngold = 500\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

// A run killed mid-save leaves its temporary file; the next save of the file clears those
// old enough to be no other run's save in flight, and nothing else.
TEST_F(IniFileTest, ASaveClearsTheTemporaryFilesKilledRunsLeft)
{
    // A temporary file is a dot, the target's name and a six-character suffix. `left` and `fresh`
    // differ in age alone, `left` and `other` in the target's name alone.
    const auto left = folder.path() / ".data.ini.a1B2c3";
    const auto fresh = folder.path() / ".data.ini.d4E5f6";
    const auto other = folder.path() / ".consent.ini.a1B2c3";
    for (const auto& p : {left, fresh, other})
        spit(p, "[progress]\ngold = 1\n");
    // Taken from the file system's own clock, the one last_write_time() expects.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    std::filesystem::last_write_time(left, old);
    std::filesystem::last_write_time(other, old);
    ASSERT_TRUE(save_atomically(path, "[progress]\ngold = 2\n"));
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "it may be another run's save in flight";
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's";
    EXPECT_EQ(slurp(path), "[progress]\ngold = 2\n");
}

TEST_F(IniFileTest, AFailedSaveReportsFailure)
{
    // The parent folder does not exist, and a save does not make it.
    EXPECT_FALSE(save_atomically(folder.path() / "missing" / "data.ini", "x"));
    EXPECT_TRUE(save_atomically(path, "x"));
    EXPECT_EQ(slurp(path), "x");
}

TEST(DataFolder, ChosenFolderElseXdgElseHomeElseTheAccountsHome)
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied into strings because setenv() and unsetenv() may invalidate the pointers getenv()
    // gave. An unset variable is kept as an empty string, which the last lines turn back into
    // unset.
    const std::string old_xdg = xdg ? xdg : "", old_home = home ? home : "";
    // A chosen folder is used as it is, with no `qx3` added, and comes before both variables.
    EXPECT_EQ(data_folder("/tmp/chosen"), "/tmp/chosen");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    setenv("HOME", "/tmp/home", 1);
    EXPECT_EQ(data_folder({}), "/tmp/xdg/qx3");
    // A relative XDG_DATA_HOME is passed over as if unset, so the answer falls to HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(data_folder({}), "/tmp/home/.local/share/qx3");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // The record belongs to the C library and must not be freed; a later lookup may overwrite it.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr) << "the test runs as an account with a user record";
    EXPECT_EQ(data_folder({}), std::filesystem::path(account->pw_dir) / ".local/share/qx3")
        << "with no HOME, the account's home from its user record";
    // Losing HOME must not lead to a path relative to wherever the program was started.
    EXPECT_NE(data_folder({}), std::filesystem::path(".local/share/qx3"));
    std::string why;
    EXPECT_FALSE(make_data_folder({}, &why)) << "no folder at all keeps nothing";
    EXPECT_NE(why.find("no home folder"), std::string::npos) << why;
    old_xdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
    old_home.empty() ? unsetenv("HOME") : setenv("HOME", old_home.c_str(), 1);
}

TEST(DataFolder, IsMadeWhenMissing)
{
    test::DataFolder folder;
    // Neither `a` nor `b` exists yet, so the parents have to be made too.
    const auto nested = folder.path() / "a" / "b";
    EXPECT_TRUE(make_data_folder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

} // namespace
} // namespace qx3
