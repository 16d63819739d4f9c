/*
 * Plays a recorded run either step by step inside the test, keeping a track of the hero, or as a
 * separate windowed process whose dumped state is read afterwards.
 */
#include "tests/rooms/played_run.h"

#include "core/game.h"
#include "tests/harness.h"
#include "world/actor.h"
#include "world/obj_key.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qx3::test {

std::string play_to_win(Game& g, InputScript& script, long longest, long every)
{
    std::ostringstream track;
    // The win is checked before each step, so play stops right after the winning one.
    for (long n = 0; n < longest && !g.win; ++n) {
        script.feed(n, g.input);
        g.step();
        // Step 0 is always tracked; `every` must not be zero.
        if (n % every != 0)
            continue;
        track << n << ": ";
        if (const auto* hero = g.first<actor>())
            track << hero->x << "," << hero->y << " health " << hero->_health;
        else
            track << "no hero";
        track << " kills " << g.kill << "/" << g.kill_max << " keys " << g.count(kind_of<obj_key>())
              << "\n";
    }
    return track.str();
}

void expect_wins_in_window(const std::string& arguments)
{
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: tools/install-deps installs it";
    DataFolder d;
    const auto dump = d.path() / "state.json";
    // The exit code is checked first, since a failed run may leave no dump to parse.
    ASSERT_EQ(run_windowed(
                  arguments + " --data-dir " + d.path().string() + " --dump " + dump.string(), d),
              0);
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["globals"]["win"], true);
}

} // namespace qx3::test
