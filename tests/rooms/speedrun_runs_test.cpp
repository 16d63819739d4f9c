// Every speedrun room that ships a recorded run beside its map (rooms/NAME.input) is won by
// it: started as its challenge, the run collects every key and takes the finish. A run that
// fails shows where the hero went.

#include "core/challenge_table.h"
#include "core/controller_total.h"
#include "engine/input_script.h"
#include "rooms/speedrun_start.h"
#include "tests/harness.h"
#include "world/actor.h"
#include "world/obj_key.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qx3 {
namespace {

const std::filesystem::path rooms_folder = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";
constexpr long longest_run = 60 * 60 * 3;

std::vector<std::string> speedrun_rooms(const Game& g)
{
    std::vector<std::string> out;
    for (const auto& [key, c] : g.ds_challenge.entries)
        if (c.type == mode_speedrun)
            out.push_back(c.room);
    return out;
}

// A game booted as the desktop boots it.
struct Speedrun {
    Speedrun()
    {
        g->data_dir = folder.path();
        g->seed = 1;
        g->set_rooms_folder(rooms_folder);
        test::add_art(*g);
        g->create<controller_total>(0, 0);
    }
    void start(const std::string& room) { ASSERT_TRUE(speedrun_start(*g, room)) << room; }
    // Plays the script until the level is won; the hero's track, every second, when not.
    std::string play(InputScript& script)
    {
        std::ostringstream track;
        for (long n = 0; n < longest_run && !g->win; ++n) {
            script.feed(n, g->input);
            g->step();
            const Instance* hero = g->first(kind_of<actor>());
            if (n % 60 == 0 && hero)
                track << n << ": " << hero->x << "," << hero->y << " keys "
                      << g->count(kind_of<obj_key>()) << "\n";
        }
        return track.str();
    }

    test::DataFolder folder;
    std::unique_ptr<Game> g = test::fresh_game(1);
};

TEST(SpeedrunRuns, EveryRecordedRunCollectsEveryKeyAndTakesTheFinish)
{
    Speedrun probe;
    int runs = 0;
    for (const std::string& room : speedrun_rooms(*probe.g)) {
        const auto path = rooms_folder / (room + ".input");
        if (!std::filesystem::exists(path))
            continue;
        ++runs;
        SCOPED_TRACE(room);
        InputScript script;
        ASSERT_TRUE(script.load(path.string())) << script.error();
        Speedrun run;
        run.start(room);
        const std::string track = run.play(script);
        EXPECT_TRUE(run.g->win) << track;
        EXPECT_EQ(run.g->count(kind_of<obj_key>()), 0);
        const auto* hero = static_cast<const actor*>(run.g->first(kind_of<actor>()));
        ASSERT_NE(hero, nullptr);
        EXPECT_GT(hero->_health, 0) << "the hero lives to the finish\n" << track;
    }
    EXPECT_GT(runs, 0);
}

// The window plays the same run to the same win: the chimney, the shortest of the runs.
TEST(SpeedrunRuns, ARecordedRunWinsInARealWindowToo)
{
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: tools/install-deps installs it";
    test::DataFolder d;
    const auto dump = d.path() / "state.json";
    ASSERT_EQ(test::run_windowed("--room level_9 --speedrun --seed 1 --steps 540 --input " +
                                     (rooms_folder / "level_9.input").string() + " --data-dir " +
                                     d.path().string() + " --dump " + dump.string(),
                                 d),
              0);
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["globals"]["win"], true);
}

} // namespace
} // namespace qx3
