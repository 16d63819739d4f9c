// The menu flow in the program itself: a first boot asks for consent and then shows the title, and
// a player's taps and keys go through the main menu, the mode choice and the story into the intro,
// headless and in a real window.

#include "tests/screens/program_run.h"

namespace qx3 {
namespace {

using test::read;
using test::run;

int screen(const nlohmann::json& state)
{
    return state["instances"][0]["fields"]["ui_type"].get<int>();
}

// A returning player: the intro done, consent given. Title, main menu, mode choice and back
// to the main menu, then the story by I, skipped into the intro.
constexpr const char* returning_player = "0\n"
                                         "10 touch 0 640 360\n"
                                         "12\n"
                                         "60 key enter\n"
                                         "62\n"
                                         "120 key backspace\n"
                                         "122\n"
                                         "180 key i\n"
                                         "182\n"
                                         "240 key enter\n"
                                         "242\n";

void returning(const test::DataFolder& d)
{
    std::ofstream(d.path() / "qx3_data.ini") << "[progress]\nintro=1\n";
    std::ofstream(d.path() / "qx3_gdpr.ini") << "[GDPR]\nCONSENT=1\n";
    std::ofstream(d.path() / "run.txt") << returning_player;
}

TEST(MenuProgram, AFirstBootAsksForConsentAndATapOnYesShowsTheTitleWithItsDepths)
{
    test::DataFolder d;
    EXPECT_EQ(screen(run(d, "--steps 5")), 401);
    std::ofstream(d.path() / "yes.txt") << "30 touch 0 860 624\n32\n";
    const auto state = run(d, "--steps 90 --input " + (d.path() / "yes.txt").string());
    EXPECT_EQ(state["room"], "room_menu");
    EXPECT_EQ(screen(state), 1);
    bool logo = false;
    for (const auto& i : state["instances"])
        if (i["kind"] == "st_ui_game_logo")
            logo = i["depth"] == 100;
    EXPECT_TRUE(logo);
    EXPECT_EQ(screen(run(d, "--steps 5")), 1) << "the answer is kept";
}

TEST(MenuProgram, AReturningPlayerKeysThroughTheMenusIntoTheIntro)
{
    test::DataFolder d;
    returning(d);
    const std::string input = "--input " + (d.path() / "run.txt").string();
    struct Stop {
        int steps, screen;
    };
    for (Stop s : {Stop{50, 2}, Stop{110, 100}, Stop{170, 2}, Stop{230, 15}}) {
        const auto state = run(d, input + " --steps " + std::to_string(s.steps));
        EXPECT_EQ(state["room"], "room_menu") << s.steps;
        EXPECT_EQ(screen(state), s.screen) << "after " << s.steps << " steps";
    }
    EXPECT_EQ(run(d, input + " --steps 280")["room"], "room_intro");
}

TEST(MenuProgram, TheSamePathInARealWindowEndsInTheIntro)
{
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: tools/install-deps installs it";
    test::DataFolder d;
    returning(d);
    const auto p = d.path();
    EXPECT_EQ(test::run_windowed("--seed 1 --steps 280 --data-dir " + p.string() + " --input " +
                                     (p / "run.txt").string() + " --dump " +
                                     (p / "state.json").string(),
                                 d),
              0)
        << read(p / "out.txt");
    EXPECT_EQ(nlohmann::json::parse(read(p / "state.json"))["room"], "room_intro");
}

} // namespace
} // namespace qx3
