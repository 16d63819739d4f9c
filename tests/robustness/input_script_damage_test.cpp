// Damaged input scripts: every shipped script, cut short or hurt many seeded ways, is either
// read whole and played, or refused with an error naming the file and the line; a refused
// script keeps the one read before it.

#include "engine/input.h"
#include "engine/input_script.h"
#include "tests/harness.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

const std::filesystem::path rooms_folder = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";

std::vector<std::string> shipped_scripts()
{
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(rooms_folder))
        if (f.path().extension() == ".input") {
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out.push_back(text.str());
        }
    return out;
}

class InputScriptDamageTest : public ::testing::Test {
protected:
    // Loads the damaged script as --input does and plays its first steps in a small room.
    void play_damaged(const std::string& text, const std::string& how)
    {
        const auto path = folder.path() / "damaged.input";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        InputScript script;
        if (!script.load(path.string())) {
            EXPECT_EQ(script.error().rfind(path.string() + ", line ", 0), 0u)
                << how << ": " << script.error();
            return;
        }
        auto g = test::fresh_game();
        g->add_room(test::room("small"));
        ASSERT_TRUE(g->enter_room("small"));
        for (int i = 0; i < 60; ++i) {
            script.feed(g->step_count(), g->input);
            g->step();
        }
    }

    test::DataFolder folder;
};

TEST_F(InputScriptDamageTest, EveryShippedScriptCutShortIsReadOrRefusedByLine)
{
    for (const std::string& text : shipped_scripts())
        for (const std::string& cut : test::truncations(text, 5))
            play_damaged(cut, "cut at " + std::to_string(cut.size()));
}

TEST_F(InputScriptDamageTest, EveryShippedScriptDamagedManyWaysIsReadOrRefusedByLine)
{
    const std::vector<std::string> scripts = shipped_scripts();
    ASSERT_FALSE(scripts.empty());
    for (std::uint64_t seed = 1; seed <= 300; ++seed)
        play_damaged(test::damaged(scripts[seed % scripts.size()], seed),
                     "seed " + std::to_string(seed));
}

TEST_F(InputScriptDamageTest, ARefusedScriptKeepsTheOneReadBefore)
{
    InputScript script;
    ASSERT_TRUE(script.read("0 key right\n"));
    for (const std::string& value : test::wrong_values()) {
        EXPECT_FALSE(script.read("0 key left\n" + value + " touch 0 1 2 key\n")) << value;
        EXPECT_EQ(script.error().rfind("line 2: ", 0), 0u) << script.error();
    }
    auto g = test::fresh_game();
    script.feed(0, g->input);
    g->step();
    EXPECT_TRUE(g->input.key_held(vk::right));
    EXPECT_FALSE(g->input.key_held(vk::left));
}

} // namespace
} // namespace qx3
