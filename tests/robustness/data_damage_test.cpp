// A damaged data folder: a real saved data file (progress won and saved through the game's
// own routines) and consent file, cut short, flipped, stripped of lines or given wrong
// values, still boot; a damaged key reads as its default or is held to its range, and what
// the damage did not touch, the gold balance above all, is still read and still on disk.

#include "core/challenge_progress.h"
#include "core/game_config.h"
#include "core/money.h"
#include "core/owned_lists.h"
#include "core/save_progress.h"
#include "tests/core/boot_fixture.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

constexpr int saved_gold = 4321;

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DataDamageTest : public test::BootTest, public ::testing::Test {
protected:
    // Boots once, wins the first arena, a speedrun and a stage level, buys a hero, saves a
    // gold balance, and keeps the files as the run left them.
    void SetUp() override
    {
        add_room("room_menu");
        boot("room_boot");
        win(mode_arena, index_of("a1"));
        g->speedrun_steps = 1300;
        win(mode_speedrun, index_of("tr1"));
        g->ds_stage.current = 1;
        g->level = 1;
        g->kill = 9;
        g->game_mode = mode_stage;
        sc_save_progress_next(*g);
        g->ds_actor.unlock_list.push_back("thug");
        sc_ini_list(*g, cmd_save, kind_actor);
        sc_money_add(*g, money_gold, saved_gold - sc_money_get(*g, money_gold));
        sc_money_save(*g);
        data_file = read_file(file("qx3_data.ini"));
        consent_file = read_file(file("qx3_gdpr.ini"));
        ASSERT_NE(data_file.find("gold = 4321"), std::string::npos) << data_file;
    }

    int index_of(const std::string& key) const
    {
        const auto& n = g->ds_challenge.names;
        return static_cast<int>(std::find(n.begin(), n.end(), key) - n.begin()) + 1;
    }
    int a1() const { return index_of("a1"); }

    void win(int mode, int challenge)
    {
        g->ds_challenge.current = challenge;
        g->game_mode = mode;
        sc_save_progress_finish(*g);
    }

    // The player's next run on the damaged files, booted as the game boots.
    void boot_on(const std::string& data, const std::string& consent)
    {
        write("qx3_data.ini", data);
        write("qx3_gdpr.ini", consent);
        new_run();
        add_room("room_menu");
        boot("room_boot");
        g->step();
    }

    std::string data_file, consent_file;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Every key of the saved file given wrong values in turn (a third of them each, all of them
// over the file): the balance and the won medal survive the damage of any other key, in
// memory and on disk.
TEST_F(DataDamageTest, AWrongValueInOneKeyLeavesTheGoldAndTheMedal)
{
    const std::vector<std::string> lines = lines_of(data_file);
    std::string section;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t eq = lines[i].find(" = ");
        if (eq == std::string::npos) {
            section = lines[i];
            continue;
        }
        const std::string key = lines[i].substr(0, eq);
        const bool gold = section == "[progress]" && key == "gold";
        const bool medal = section == "[challenge_a1]";
        const auto& values = test::wrong_values();
        for (size_t v = i % 3; v < values.size(); v += 3) {
            const std::string& value = values[v];
            std::vector<std::string> hurt = lines;
            hurt[i] = key + " = " + value;
            std::string text;
            for (const auto& l : hurt)
                text += l + "\n";
            boot_on(text, consent_file);
            const std::string how = section + " " + key + " = " + value;
            if (!gold) {
                EXPECT_EQ(sc_money_get(*g, money_gold), saved_gold) << how;
                EXPECT_EQ(data().read_real("progress", "gold", -1), saved_gold) << how;
            }
            if (!medal) {
                EXPECT_EQ(sc_challenge_medal(*g, a1()), medal_first) << how;
            }
        }
    }
}

TEST_F(DataDamageTest, TheDataFileCutShortBoots)
{
    for (const std::string& cut : test::truncations(data_file, 11))
        boot_on(cut, consent_file);
    for (const std::string& cut : test::truncations(consent_file, 3))
        boot_on(data_file, cut);
}

// Damage many ways; a line of the balance left whole in its section keeps the balance.
TEST_F(DataDamageTest, TheDataAndConsentFilesDamagedManyWaysBoot)
{
    int kept = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        const std::string data = test::damaged(data_file, seed);
        boot_on(data, test::damaged(consent_file, seed));
        const size_t progress = data.find("\n[progress]\ngold = 4321\n");
        const bool gold_whole = progress != std::string::npos &&
                                data.find("[progress]", progress + 2) == std::string::npos &&
                                data.find("gold", progress + 17) == std::string::npos;
        if (gold_whole) {
            EXPECT_EQ(sc_money_get(*g, money_gold), saved_gold) << "seed " << seed;
            ++kept;
        }
    }
    EXPECT_GT(kept, 50) << "most damage leaves the balance's line whole";
}

} // namespace
} // namespace qx3
