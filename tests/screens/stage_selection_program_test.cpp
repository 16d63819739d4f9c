// Choosing what to play in the program itself: a player keys from the title to the stage
// screen and plays the stage's saved level, and touches his way into a locked challenge that
// he opens for crystals, each run headless on a data file made for it.

#include "core/codes.h"
#include "engine/ini_file.h"
#include "tests/screens/program_run.h"

namespace qx3 {
namespace {

// Title, main menu, mode choice, then Up to the stage screen or Down to the challenges.
std::string to_mode(const char* card)
{
    return std::string("0\n10 touch 0 640 360\n12\n60 key enter\n62\n120 key ") + card + "\n122\n";
}

void prepare(const test::DataFolder& d, const std::string& data, const std::string& input)
{
    std::ofstream(d.path() / "qx3_data.ini") << "[progress]\nintro=1\n" << data;
    std::ofstream(d.path() / "qx3_gdpr.ini") << "[GDPR]\nCONSENT=1\n";
    std::ofstream(d.path() / "run.txt") << input;
}

nlohmann::json play(const test::DataFolder& d, int steps)
{
    return test::run(d, "--steps " + std::to_string(steps) + " --input " +
                            (d.path() / "run.txt").string());
}

const nlohmann::json* instance(const nlohmann::json& state, const char* kind, int index = 0)
{
    for (const auto& i : state["instances"])
        if (i["kind"] == kind && (index == 0 || i["fields"]["index"] == index))
            return &i;
    return nullptr;
}

TEST(SelectionProgram, PlayOnAnOpenStageEntersItsSavedLevel)
{
    test::DataFolder d;
    prepare(d, "[stage_1]\nlevel=3\n", to_mode("up") + "200 key enter\n202\n");
    const auto state = play(d, 320);
    EXPECT_NE(state["room"], "room_menu");
    EXPECT_EQ(state["globals"]["game_mode"], mode_stage);
    EXPECT_EQ(state["globals"]["level"], 3);
    EXPECT_EQ(IniFile(d.path() / "qx3_data.ini").read_real("progress", "stage_current", -1), 1);
}

TEST(SelectionProgram, PlayOnALockedStageStaysOnTheStageScreen)
{
    test::DataFolder d;
    prepare(d, "stage_current=2\n", to_mode("up") + "200 key enter\n202\n");
    const auto state = play(d, 320);
    EXPECT_EQ(state["room"], "room_menu");
    EXPECT_EQ(state["instances"][0]["fields"]["ui_type"], 101);
}

TEST(SelectionProgram, ALockedChallengeOpenedByTouchForCrystalsThenPlays)
{
    test::DataFolder d;
    prepare(d, "challenge_current=2\ncrystal=100\n",
            to_mode("down") + "200 touch 0 1000 640\n202\n");
    const auto before = play(d, 240);
    const auto* card = instance(before, "b_challenge", 2);
    ASSERT_TRUE(card);
    EXPECT_EQ((*card)["fields"]["locked"], 0);
    const std::string section = "challenge_" + (*card)["fields"]["name_id"].get<std::string>();
    {
        IniFile data(d.path() / "qx3_data.ini");
        EXPECT_EQ(data.read_real("progress", "crystal", -1), 20);
        EXPECT_FALSE(data.read_bool(section, "locked", true));
    }
    std::ofstream(d.path() / "run.txt") << to_mode("down") + "200 key enter\n202\n";
    const auto after = play(d, 320);
    EXPECT_NE(after["room"], "room_menu") << "the opened challenge starts";
}

} // namespace
} // namespace qx3
