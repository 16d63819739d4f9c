// The "mode" event: its key names the mode being played, its value the step of the run, and
// only the run's logged steps are sent.

#include "core/challenge_table.h"
#include "core/stage_table.h"
#include "screens/analytics.h"
#include "tests/harness.h"
#include "tests/robustness/damage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

// An empty challenge leaves the current challenge as the game has it; stage and level matter only
// to the stage mode's cases.
struct Played {
    int mode;
    const char* challenge = "";
    int stage = 1, level = 1;
};

std::unique_ptr<Game> playing(const Played& p)
{
    auto g = test::fresh_game();
    sc_challenge_config(*g);
    sc_stage_config(*g);
    g->game_mode = p.mode;
    // The configs above must have filled the names before this search. The current challenge
    // counts from 1, so a name found at index 2 becomes 3. The name must be in the table, as a
    // failed search would give a number past the last challenge.
    if (*p.challenge != 0) {
        const auto& names = g->ds_challenge.names;
        g->ds_challenge.current =
            static_cast<int>(std::find(names.begin(), names.end(), p.challenge) - names.begin()) +
            1;
    }
    g->ds_stage.current = p.stage;
    g->level = p.level;
    return g;
}

TEST(Analytics, TheModeEventNamesTheModeAndTheStepOfTheRun)
{
    struct Case {
        Played played;
        std::string action, json;
    };
    // Only the stage mode adds a second part to its value: level 2 gives "start/level" and level 4
    // gives "start/boss".
    const Case cases[] = {
        {{mode_stage, "", 3, 2}, "start", R"({"stage_3":"start/level"})"},
        {{mode_stage, "", 3, 4}, "start", R"({"stage_3":"start/boss"})"},
        {{mode_stage, "", 10, 1}, "finish", R"({"stage_10":"finish/level"})"},
        {{mode_speedrun, "s3"}, "start", R"({"speedrun_s3":"start"})"},
        {{mode_speedrun, "s3"}, "restart_pause", R"({"speedrun_s3":"restart_pause"})"},
        {{mode_arena, "a2"}, "respawn", R"({"arena_a2":"respawn"})"},
        {{mode_intro, ""}, "menu", R"({"intro":"menu"})"},
        {{mode_intro, ""}, "restart_finish", R"({"intro":"restart_finish"})"},
    };
    for (const Case& c : cases) {
        auto g = playing(c.played);
        sc_analitics_log(*g, c.action);
        using Event = std::pair<std::string, std::string>;
        // The whole list is compared, so a second event sent by the same call would fail too.
        EXPECT_EQ(test::analytics_events(*g), (std::vector<Event>{{"mode", c.json}})) << c.json;
    }
}

TEST(Analytics, AnUnknownStepOrARunWithNoModeSendsNothing)
{
    struct Case {
        int mode;
        std::string action;
    };
    // "Start" is refused for its capital letter, so steps match by exact case. The last case has a
    // known step but no mode.
    for (const auto& [mode, action] :
         {Case{mode_stage, "pause"}, {mode_stage, "Start"}, {mode_stage, ""}, {none, "start"}}) {
        auto g = playing({mode, ""});
        sc_analitics_log(*g, action);
        EXPECT_TRUE(test::analytics_events(*g).empty()) << mode << " " << action;
    }
}

TEST(Analytics, TheDesktopLogKeepsEveryEventInItsFileOnlyWhenOneIsNamed)
{
    test::DataFolder folder;
    auto g = test::fresh_game();
    auto& log = static_cast<DesktopAnalytics&>(*g->analytics);
    sc_analitics(*g, "mode", "before");
    // The file is named only after the first event, so all three are kept in memory but just two
    // lines are written. The string value appears in quotes because values are written as JSON.
    log.log_file = folder.path() / "analytics.log";
    sc_analitics(*g, "mode", nlohmann::json::object({{"intro", "start"}}));
    sc_analitics(*g, "mode", "text");
    EXPECT_EQ(log.events.size(), 3u);
    EXPECT_EQ(test::file_text(log.log_file), "mode {\"intro\":\"start\"}\nmode \"text\"\n");
}

} // namespace
} // namespace qx3
