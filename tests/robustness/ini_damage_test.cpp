// A damaged INI file, saved over: whatever of it could still be read before a change is read
// the same after the change is saved, so saving never costs the player more than the damage
// already did.

#include "engine/ini_file.h"
#include "tests/harness.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace qx3 {
namespace {

const std::string saved = "[setting]\nversion = 0.71\nsound = 0.5\nlocale = 2\n\n"
                          "[progress]\ngold = 4321\ncrystal = 20\nactor_list = list:thug\n\n"
                          "[challenge_a1]\nmedal = 0\n\n[stats]\nintro = 44\nintro_f = 1234.5\n";

// The crystal key is left out because check_saving_keeps overwrites it, so it would differ before
// and after.
const std::vector<std::pair<std::string, std::string>> keys = {
    {"setting", "version"}, {"setting", "sound"},       {"setting", "locale"},
    {"progress", "gold"},   {"progress", "actor_list"}, {"challenge_a1", "medal"},
    {"stats", "intro"},     {"stats", "intro_f"}};

// A key the file does not have gets no entry, so comparing two maps catches a key lost, a key
// gained and a value changed alike.
std::map<std::string, std::string> readable(const IniFile& f)
{
    std::map<std::string, std::string> out;
    for (const auto& [section, key] : keys)
        if (f.has(section, key))
            out[section + "." + key] = f.read_text(section, key);
    return out;
}

void check_saving_keeps(const test::DataFolder& folder, const std::string& text,
                        const std::string& how)
{
    const auto path = folder.path() / "qx3_data.ini";
    // The unnamed stream closes at the end of this statement, so the whole text is written before
    // IniFile opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::map<std::string, std::string> before;
    {
        IniFile f(path);
        before = readable(f);
        f.write_real("progress", "crystal", 7);
        EXPECT_TRUE(f.close()) << how;
    }
    // A second IniFile reads the file anew, so nothing that f held in memory can pass the check.
    const IniFile again(path);
    EXPECT_EQ(readable(again), before) << how;
    // The default of -1 makes a crystal that was not saved fail, even when the damage took the
    // whole [progress] section.
    EXPECT_EQ(again.read_real("progress", "crystal", -1), 7) << how;
}

TEST(IniDamage, AFileCutShortKeepsWhatWasReadWhenSavedOver)
{
    test::DataFolder folder;
    // At 69 bytes the text ends in "gold = 43"; whatever is read from that stub, not 4321, must
    // come back after the save.
    for (const std::string& cut : test::truncations(saved, 3))
        check_saving_keeps(folder, cut, "cut at " + std::to_string(cut.size()));
}

TEST(IniDamage, AFileDamagedManyWaysKeepsWhatWasReadWhenSavedOver)
{
    test::DataFolder folder;
    for (std::uint64_t seed = 1; seed <= 300; ++seed)
        check_saving_keeps(folder, test::damaged(saved, seed), "seed " + std::to_string(seed));
}

} // namespace
} // namespace qx3
