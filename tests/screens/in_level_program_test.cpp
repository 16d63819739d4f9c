// The level's own screens in the program itself, driven by keys: a stage's start screen with
// its roll and re-roll, a speedrun's pause screen and its way back to the menu, and the
// weapon chooser.

#include "core/screen_codes.h"
#include "engine/ini_file.h"
#include "tests/screens/program_run.h"

namespace qx3 {
namespace {

void prepare(const test::DataFolder& d, const std::string& progress, const std::string& input)
{
    std::ofstream(d.path() / "qx3_data.ini") << "[progress]\nintro=1\n" << progress;
    std::ofstream(d.path() / "qx3_gdpr.ini") << "[GDPR]\nCONSENT=1\n";
    std::ofstream(d.path() / "run.txt") << input;
}

nlohmann::json play(const test::DataFolder& d, const std::string& room, int steps)
{
    return test::run(d, room + " --steps " + std::to_string(steps) + " --input " +
                            (d.path() / "run.txt").string());
}

double shown(const nlohmann::json& state)
{
    for (const auto& i : state["instances"])
        if (i["kind"] == "controller_total")
            return i["fields"]["ui_type"].get<double>();
    return -1;
}

double gold(const test::DataFolder& d)
{
    return IniFile(d.path() / "qx3_data.ini").read_real("progress", "gold", -1);
}

const std::string stage = "--room stage_1 --stage 1";

TEST(StartScreenProgram, PlayAnswersOnlyAfterTheRoll)
{
    test::DataFolder during, after;
    prepare(during, "", "30 key enter\n32\n");
    EXPECT_EQ(shown(play(during, stage, 200)), screen_start) << "Enter in the roll is lost";
    prepare(after, "", "120 key enter\n122\n");
    EXPECT_NE(shown(play(after, stage, 200)), screen_start) << "Enter after the roll plays";
}

// The re-roll pays at once; from then until its roll has run, play and re-roll stay off, so
// a second press neither pays again nor leaves the start screen.
TEST(StartScreenProgram, AReRollPaysOnceAndLocksBothButtonsUntilItsRoll)
{
    test::DataFolder d;
    prepare(d, "gold=25\n", "100 key rctrl\n102\n125 key rctrl\n127\n130 key enter\n132\n");
    const auto state = play(d, stage, 170);
    EXPECT_EQ(gold(d), 15);
    EXPECT_EQ(shown(state), screen_start);
}

TEST(StartScreenProgram, AReRollWithTooLittleGoldTakesNothing)
{
    test::DataFolder d;
    prepare(d, "gold=9\n", "100 key rctrl\n102\n");
    play(d, stage, 160);
    EXPECT_EQ(gold(d), 9);
}

TEST(PauseScreenProgram, BackspacePausesAndResumes)
{
    test::DataFolder paused, resumed;
    prepare(paused, "", "30 key backspace\n32\n");
    const auto p = play(paused, "--room level_1 --speedrun", 80);
    EXPECT_EQ(shown(p), screen_pause);
    prepare(resumed, "", "30 key backspace\n32\n80 key backspace\n82\n");
    EXPECT_EQ(shown(play(resumed, "--room level_1 --speedrun", 140)), screen_control);
}

TEST(PauseScreenProgram, EscapeLeadsToTheChallengesInTheMenu)
{
    test::DataFolder d;
    prepare(d, "", "30 key backspace\n32\n80 key escape\n82\n");
    const auto state = play(d, "--room level_1 --speedrun", 200);
    EXPECT_EQ(state["room"], "room_menu");
    EXPECT_EQ(shown(state), screen_mode_challenge);
}

TEST(PauseScreenProgram, TheRestartPlaysTheRunAgainFromItsFirstAttempt)
{
    test::DataFolder d;
    prepare(d, "", "30 key backspace\n32\n80 key rctrl\n82\n");
    const auto state = play(d, "--room level_1 --speedrun", 200);
    EXPECT_EQ(state["room"], "level_1");
    EXPECT_EQ(state["globals"]["attempt"], 1);
    EXPECT_EQ(state["globals"]["pause"], false);
    EXPECT_EQ(shown(state), screen_control);
}

// The weapon control acts as Enter is let go; the chooser is built then and shown a step later,
// on the card of the gun the hero holds.
TEST(WeaponChooserProgram, EnterOpensTheChooserAStepLaterOnTheHeldGun)
{
    const auto chooser = [](int steps) {
        test::DataFolder d;
        prepare(d, "", "120 key enter\n122\n300 key enter\n302\n");
        return play(d, stage, steps);
    };
    EXPECT_EQ(shown(chooser(303)), screen_control);
    const auto state = chooser(304);
    ASSERT_EQ(shown(state), screen_weapon);
    std::string held, chosen;
    for (const auto& i : state["instances"]) {
        if (i["kind"] == "actor")
            held = i["fields"]["weapon"];
        if (i["kind"] == "control_weapon_type" && i["fields"]["select"] == 1)
            chosen = i["fields"]["name_id"];
    }
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(chosen, held);
}

} // namespace
} // namespace qx3
