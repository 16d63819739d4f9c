// The program itself: a headless run that follows a script, draws its last frame and dumps
// its state, the mistakes of its command line, and a real window under a virtual X server.

#include "engine/picture.h"
#include "tests/harness.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sys/wait.h>

namespace qx3 {
namespace {

// Runs the program with arguments made by the test alone; answers its exit code.
int run(const std::string& arguments, const test::DataFolder& folder,
        const std::string& environment = "")
{
    // environment is put straight before the program, so it must end in a space when it is not
    // empty. Output and errors both go to out.txt, which each run overwrites.
    const std::string command = environment + QX3_PROGRAM + " " + arguments + " >" +
                                (folder.path() / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // An end without an exit code answers -1, so it cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using test::read;

TEST(Program, AHeadlessRunDrawsItsLastFrameAndDumpsItsState)
{
    test::DataFolder d;
    // Right is held in steps 0 to 9, a finger in steps 10 to 19, and nothing from step 20 to the
    // end at 30.
    std::ofstream(d.path() / "run.txt") << "0 key right\n10 touch 0 5 5\n20\n";
    const auto p = d.path();
    ASSERT_EQ(run("--headless --room room_showcase --seed 7 --steps 30 --size 960x540 --data-dir " +
                      p.string() + " --input " + (p / "run.txt").string() + " --screenshot " +
                      (p / "shot.png").string() + " --dump " + (p / "state.json").string(),
                  d),
              0)
        << read(p / "out.txt");
    const Picture shot = load_picture(p / "shot.png");
    EXPECT_EQ(shot.width, 1280) << "the logical screen of a 16:9 display";
    EXPECT_EQ(shot.height, 720);
    const auto state = nlohmann::json::parse(read(p / "state.json"));
    EXPECT_EQ(state["step"], 30);
    EXPECT_EQ(state["seed"], 7);
    EXPECT_EQ(state["room"], "room_showcase");
    // The globals keep the display's size as given by --size, while the screenshot has the logical
    // screen's 1280 by 720.
    EXPECT_EQ(state["globals"]["screen_W"], 960);
    EXPECT_TRUE(state["instances"].is_array());
    // The dump lists the boot controllers first and then the room's own instances, so one more
    // controller made at boot would move showcase_caption from index 4.
    EXPECT_EQ(state["instances"][0]["kind"], "controller_total") << "booted before the room";
    EXPECT_EQ(state["instances"][1]["kind"], "controller_music") << "made at boot";
    EXPECT_EQ(state["instances"][2]["kind"], "controller_replay") << "made at boot";
    EXPECT_EQ(state["instances"][3]["kind"], "controller_server") << "made at boot";
    EXPECT_EQ(state["instances"][4]["kind"], "showcase_caption");
}

TEST(Program, ARunWithNoRoomBootsIntoTheMenuRoom)
{
    test::DataFolder d;
    const auto p = d.path();
    ASSERT_EQ(run("--headless --steps 5 --data-dir " + p.string() + " --dump " +
                      (p / "state.json").string(),
                  d),
              0)
        << read(p / "out.txt");
    const auto state = nlohmann::json::parse(read(p / "state.json"));
    EXPECT_EQ(state["room"], "room_menu");
    EXPECT_EQ(state["instances"][0]["kind"], "controller_total");
    // The run leaves its saved data in the folder given by --data-dir, which keeps tests apart
    // from each other.
    EXPECT_TRUE(std::filesystem::exists(p / "qx3_data.ini"));
}

// A level room as a reviewer dumps it: the level's globals, the hero's contact and input
// flags, and each kind the game does not build yet named once, in the dump and on the run's
// error stream.
TEST(Program, TheDumpShowsTheHerosFlagsAndNamesEveryKindKeptInPlace)
{
    test::DataFolder d;
    const auto p = d.path();
    ASSERT_EQ(run("--headless --room stage_1 --steps 60 --data-dir " + p.string() + " --dump " +
                      (p / "state.json").string(),
                  d),
              0)
        << read(p / "out.txt");
    const auto state = nlohmann::json::parse(read(p / "state.json"));
    EXPECT_EQ(state["globals"]["room_tag"], "") << "entered without a mode start";
    EXPECT_EQ(state["globals"]["kill_max"], none);
    EXPECT_EQ(state["globals"]["win"], false);
    std::set<std::string> unknown, kept;
    for (const auto& kind : state["unknown_kinds"])
        EXPECT_TRUE(unknown.insert(kind.get<std::string>()).second) << kind << " named twice";
    int heroes = 0;
    for (const auto& i : state["instances"]) {
        // A placeholder stands in the room for a kind that is not built and carries that kind's
        // name. Many may share one kind, so the names go into a set.
        if (i["kind"] == "placeholder")
            kept.insert(i["fields"]["kind_name"].get<std::string>());
        if (i["kind"] != "actor")
            continue;
        ++heroes;
        EXPECT_EQ(i["fields"]["_bottom"], 1) << "he stands on the floor";
        // No --input was given, so no key can be down.
        EXPECT_EQ(i["fields"]["_control_right"], 0);
    }
    EXPECT_EQ(heroes, 1);
    // Compares both ways: a placeholder whose kind is not listed fails, and so does a listed kind
    // that has no placeholder.
    EXPECT_EQ(kept, unknown);
    const std::string out = read(p / "out.txt");
    // The space in front keeps a kind from being found as the tail of a longer name.
    for (const std::string& kind : unknown)
        EXPECT_NE(out.find(" " + kind), std::string::npos) << kind << " is not reported";
}

TEST(Program, MistakesOnTheCommandLineStopItClearly)
{
    struct Case {
        std::string arguments, says;
    };
    test::DataFolder d;
    std::ofstream(d.path() / "bad.txt") << "0 key jump\n";
    // The sizes take the limits one by one. 2000x16 has sides in range but is 125 times as long as
    // it is high, 16x99999 tries the same upright, and 12x720 has a side under 16. The --input
    // case names a folder, which cannot be read as a script.
    for (const auto& [arguments, says] :
         {Case{"--headless --size 12", "--size: \"12\" is not a screen's shape: WxH"},
          Case{"--headless --size 99999x16 --screenshot " + (d.path() / "s.png").string(),
               "each side 16 to 16384 and the longer at most 4 times the shorter"},
          Case{"--headless --size 2000x16", "at most 4 times"},
          Case{"--headless --size 16x99999", "at most 4 times"},
          Case{"--headless --size 12x720", "each side 16 to"},
          Case{"--headless --input " + d.path().string(), "cannot read " + d.path().string()},
          Case{"--headless --room no_such_room", "--room: "},
          Case{"--headless --input " + (d.path() / "bad.txt").string(), "line 1"},
          Case{"--steps -3", "--steps"}, Case{"--no-such-option", "no-such-option"}}) {
        EXPECT_NE(run(arguments, d), 0) << arguments;
        // The message may come on either stream, since run puts both into out.txt.
        EXPECT_NE(read(d.path() / "out.txt").find(says), std::string::npos)
            << arguments << ": " << read(d.path() / "out.txt");
    }
    EXPECT_EQ(run("--help", d), 0);
    EXPECT_NE(read(d.path() / "out.txt").find("--screenshot"), std::string::npos);
}

TEST(Program, AWindowWithNoDisplayToShowItIsRefusedNamingHeadless)
{
    test::DataFolder d;
    // env -u takes away both display variables, and SDL_VIDEODRIVER as well, because that one
    // could choose a driver that needs no display.
    EXPECT_NE(run("--steps 60 --data-dir " + d.path().string(), d,
                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "),
              0);
    const std::string out = read(d.path() / "out.txt");
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(Program, ProgressThatCannotBeKeptIsSaidOnce)
{
    test::DataFolder d;
    // A plain file stands where the data folder should be, so making the folder fails whatever
    // rights the user has.
    std::ofstream(d.path() / "plain") << "x";
    // Progress that cannot be saved is a warning and not a failure: the run still ends with 0.
    EXPECT_EQ(run("--headless --steps 5 --data-dir " + (d.path() / "plain").string(), d), 0);
    const std::string out = read(d.path() / "out.txt");
    EXPECT_NE(
        out.find("progress cannot be kept: " + (d.path() / "plain").string() + " cannot be made"),
        std::string::npos)
        << out;
    // The first and the last place found are the same when the message occurs once. They would
    // also agree if it were absent, which the check above rules out.
    EXPECT_EQ(out.find("progress cannot be kept"), out.rfind("progress cannot be kept")) << out;
}

TEST(Program, AnUnwritableScreenshotIsAFailure)
{
    test::DataFolder d;
    // The picture is written after the steps have run, and failing to write it must still show in
    // the exit code, here exactly 1.
    EXPECT_EQ(run("--headless --steps 1 --screenshot /nonexistent/shot.png", d), 1);
    EXPECT_NE(read(d.path() / "out.txt").find("--screenshot: cannot write"), std::string::npos);
}

// The share of pixels of two pictures of one size whose colours differ by more than a
// little in some channel (the window's renderer smooths edges its own way).
double share_differing(const Picture& a, const Picture& b)
{
    // Walks a's size, so b must be no smaller, and a must not be empty because its area is the
    // divisor.
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Color p = a.color_at(x, y), q = b.color_at(x, y);
            // The three shifts reach the three colour channels, one byte each. A channel of 100
            // against 124 still counts as equal, 100 against 125 does not.
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) -
                             static_cast<int>((q >> shift) & 0xFF)) > 24) {
                    ++differing;
                    // Leaves the channel loop, so a pixel that differs in several channels counts
                    // once.
                    break;
                }
        }
    return static_cast<double>(differing) / (a.width * a.height);
}

TEST(Program, RunsInARealWindowUnderAVirtualXServerAndDrawsWhatAHeadlessRunDraws)
{
    // Asked first, so that a missing tool fails with its own message and not as a broken window
    // run.
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: tools/install-deps installs it";
    test::DataFolder d;
    const auto shot = d.path() / "window.png";
    EXPECT_EQ(test::run_windowed("--steps 120 --data-dir " + d.path().string() + " --screenshot " +
                                     shot.string(),
                                 d),
              0)
        << read(d.path() / "out.txt");
    const Picture window = load_picture(shot);
    ASSERT_EQ(window.width, 1280) << "the window's last frame was saved";
    ASSERT_EQ(window.height, 720);

    // The same number of steps as in the window, so that both pictures show the same moment.
    ASSERT_EQ(run("--headless --steps 120 --data-dir " + d.path().string() + " --screenshot " +
                      (d.path() / "headless.png").string(),
                  d),
              0);
    const Picture headless = load_picture(d.path() / "headless.png");
    ASSERT_EQ(headless.width, window.width);
    // Of 1280 * 720 = 921600 pixels, fewer than 46080 may differ, which leaves room for smoothed
    // edges but not for a missing part of the scene.
    EXPECT_LT(share_differing(window, headless), 0.05);
}

} // namespace
} // namespace qx3
