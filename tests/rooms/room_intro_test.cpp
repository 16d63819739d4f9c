// The intro's recorded run (rooms/room_intro.input) leads a new player through every lesson
// into the endless fight and takes the opened finish: the hero alive, the kills the intro
// record, the intro completed in the data file; and it still wins as a person plays it, with
// its key changes a few steps early or late.

#include "core/controller_total.h"
#include "engine/input_script.h"
#include "engine/random.h"
#include "level/intro.h"
#include "rooms/room_intro.h"
#include "tests/harness.h"
#include "tests/rooms/moved_run.h"
#include "tests/rooms/played_run.h"
#include "world/actor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx3 {
namespace {

const std::filesystem::path run_file =
    std::filesystem::path(QX3_SOURCE_DIR) / "rooms" / "room_intro.input";
constexpr long longest_run = 60 * 60 * 3;

// A game booted as the desktop boots it, started in the intro as `--room room_intro` does.
struct Intro {
    Intro()
    {
        g->data_dir = folder.path();
        g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
        test::add_art(*g);
        g->create<controller_total>(0, 0);
    }
    // Plays the script until the intro is won; the hero's track, every 10 seconds, when not.
    std::string play(InputScript& script)
    {
        return test::play_to_win(*g, script, longest_run, 600);
    }

    test::DataFolder folder;
    std::unique_ptr<Game> g = test::fresh_game(1);
};

void expect_wins(Intro& intro, InputScript& script)
{
    ASSERT_TRUE(intro_start(*intro.g, "room_intro"));
    const std::string track = intro.play(script);
    EXPECT_TRUE(intro.g->win) << track;
    EXPECT_TRUE(sc_intro_win(*intro.g));
    const actor* hero = intro.g->first<actor>();
    ASSERT_NE(hero, nullptr) << track;
    EXPECT_GT(hero->_health, 0) << track;
}

TEST(RoomIntro, TheRunGoesThroughTheLessonsAndTheFightToTheFinish)
{
    Intro intro;
    InputScript script;
    ASSERT_TRUE(script.load(run_file.string())) << script.error();
    expect_wins(intro, script);
    Game& g = *intro.g;
    EXPECT_EQ(g.game_mode, mode_intro);
    EXPECT_FALSE(sc_intro_ambient(g)) << "the gun ended the opening phase";
    EXPECT_GT(g.kill, 0);
    EXPECT_EQ(g.ds_stats.kill.intro, g.kill) << "the kills are the intro record";
    const IniFile data = g.ini(g.ds_ini.game);
    EXPECT_TRUE(data.read_bool("progress", "intro", false));
    EXPECT_EQ(data.read_real("stats", "intro", 0), g.kill);
}

TEST(RoomIntro, TheRunWinsWithItsKeyChangesMovedUpTo3Steps)
{
    const std::string text = test::read(run_file);
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE("moved with seed " + std::to_string(seed));
        Random random(seed);
        InputScript script;
        ASSERT_TRUE(script.read(test::moved(text, random, 3))) << script.error();
        Intro intro;
        expect_wins(intro, script);
    }
}

} // namespace
} // namespace qx3
