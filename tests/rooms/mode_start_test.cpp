// Starting a game: each mode goes to its room as the right variant with its goal and theme,
// the stage draw never repeats the last room, and a room keeps only the played variant.

#include "core/challenge_table.h"
#include "core/cost_table.h"
#include "core/stage_table.h"
#include "level/mode_start.h"
#include "level/room_choice.h"
#include "tests/engine/probe.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

// A game with its own data folder, the tables built and every room of the tables as a small
// empty room.
class StartedGame {
public:
    // The tables are built before the room list, because the room names are read out of their
    // entries.
    explicit StartedGame(std::uint64_t seed = 1) : g_(test::fresh_game(seed))
    {
        g_->data_dir = folder_.path();
        sc_cost_config(*g_);
        sc_challenge_config(*g_);
        sc_stage_config(*g_);
        // The intro's room is in neither table, so it is named by hand.
        std::vector<std::string> rooms{"room_intro"};
        for (const auto& [key, e] : g_->ds_stage.entries) {
            rooms.insert(rooms.end(), e.room_stage.begin(), e.room_stage.end());
            rooms.insert(rooms.end(), e.room_boss.begin(), e.room_boss.end());
        }
        for (const auto& [key, c] : g_->ds_challenge.entries)
            rooms.push_back(c.room);
        // A room can stand in several pools, as arena_1 does for the bosses of stages 2 and 7, so
        // the same name may be added more than once, each time as the same empty room.
        for (const std::string& r : rooms)
            g_->add_room(test::room(r));
    }
    Game* operator->() const { return g_.get(); }
    Game& operator*() const { return *g_; }
    // Opens the file anew on each call, so a check reads what the game wrote to the folder and not
    // a value it still holds in memory.
    IniFile data() const { return IniFile(folder_.path() / "qx3_data.ini"); }

private:
    // Declared before the game so that it is destroyed after it: the folder outlives its user.
    test::DataFolder folder_;
    std::unique_ptr<Game> g_;
};

// Starts a mode and lets the room change happen.
void start(Game& g, int mode)
{
    sc_game_mode_start(g, mode);
    g.step();
}

// The stage and level are set first because the mode start picks the pool and goal from them.
// Stages count from 1; levels 1 to 3 draw from the stage pool and level 4 from the boss pool.
void start_stage(Game& g, int stage, int level)
{
    g.ds_stage.current = stage;
    g.level = level;
    start(g, mode_stage);
}

void start_challenge(Game& g, const std::string& key)
{
    const auto& names = g.ds_challenge.names;
    // The current challenge is a place in the names counted from 1, hence the + 1. A key missing
    // from the names would give one past the last place, and the lookup below then throws if the
    // entries lack it too.
    g.ds_challenge.current =
        static_cast<int>(std::find(names.begin(), names.end(), key) - names.begin()) + 1;
    start(g, g.ds_challenge.entries.at(key).type);
}

bool in(const std::vector<std::string>& pool, const std::string& room)
{
    return std::find(pool.begin(), pool.end(), room) != pool.end();
}

TEST(KillGoal, EachStageLevelHasItsGoalAndTheBossLevelOne)
{
    // Rows are stages and columns are levels 1 to 3, so stage 4 level 2 is goal[3][1] = 20.
    const int goal[10][3] = {{6, 8, 9},    {9, 12, 14},  {13, 16, 19}, {16, 20, 24}, {19, 24, 29},
                             {23, 28, 34}, {26, 32, 39}, {29, 37, 44}, {33, 41, 49}, {36, 45, 54}};
    StartedGame g;
    for (int stage = 1; stage <= 10; ++stage) {
        g->ds_stage.current = stage;
        for (int level = 1; level <= 4; ++level) {
            g->level = level;
            sc_math_kill_max(*g);
            // Level 4 has no column. The conditional evaluates only the branch it takes, so goal
            // is not indexed out of its range for the boss level.
            EXPECT_EQ(g->kill_max, level == 4 ? 1 : goal[stage - 1][level - 1])
                << "stage " << stage << " level " << level;
        }
    }
}

TEST(KillGoal, AStageTableOfOneStageGivesTheFirstStagesGoals)
{
    StartedGame g;
    // With the table cut to one stage, level 3 must still give 9, the same as goal[0][2] in the
    // full table above.
    g->ds_stage.stage = 1;
    g->ds_stage.current = 1;
    g->level = 3;
    sc_math_kill_max(*g);
    EXPECT_EQ(g->kill_max, 9);
}

TEST(ModeStart, EachModeGoesToItsRoomWithItsTagGoalAndTheme)
{
    struct Case {
        const char* what;
        std::function<void(Game&)> start;
        // A list, since a stage start draws its room at random and any room of the pool is right;
        // modes with a fixed room list just that one.
        std::vector<std::string> rooms;
        std::string tag;
        int kill_max;
        std::string weather, weapon;
    };
    const std::vector<std::string> stage_pool{"stage_1", "stage_2", "arena_4",
                                              "arena_5", "level_2", "level_3"};
    // The goals tie in with the other tables: stage 3 level 2 expects 16, the second goal of the
    // third row above. The speedruns expect 77, the value put in before the start, because a
    // speedrun leaves the goal as it finds it.
    const Case cases[] = {
        {"intro",
         [](Game& g) { start(g, mode_intro); },
         {"room_intro"},
         "intro",
         none,
         "desert",
         ""},
        {"stage 3 level 2", [](Game& g) { start_stage(g, 3, 2); }, stage_pool, "stage", 16,
         "evening", ""},
        {"stage 2 boss",
         [](Game& g) { start_stage(g, 2, 4); },
         {"arena_1", "arena_2", "arena_3"},
         "boss",
         1,
         "day",
         ""},
        {"stage 7 boss",
         [](Game& g) { start_stage(g, 7, 4); },
         {"arena_1"},
         "boss",
         1,
         "jungle",
         ""},
        {"arena a1",
         [](Game& g) { start_challenge(g, "a1"); },
         {"arena_1"},
         "arena",
         5,
         "evening",
         "blaster_1"},
        {"arena a2",
         [](Game& g) { start_challenge(g, "a2"); },
         {"arena_2"},
         "arena",
         10,
         "night",
         "railgun_1"},
        {"speedrun s1",
         [](Game& g) { start_challenge(g, "s1"); },
         {"arena_4"},
         "level",
         77,
         "day",
         ""},
        {"speedrun tr3",
         [](Game& g) { start_challenge(g, "tr3"); },
         {"train_3"},
         "level",
         77,
         "desert",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGame g;
        // Both values are set to something no start would produce here: attempt must come back to
        // 0, and a goal still at 77 shows that the start did not write one.
        g->attempt = 5;
        g->kill_max = 77;
        c.start(*g);
        EXPECT_TRUE(in(c.rooms, g->room())) << g->room();
        EXPECT_EQ(g->room_tag, c.tag);
        EXPECT_EQ(g->kill_max, c.kill_max);
        EXPECT_EQ(g->weather, c.weather);
        EXPECT_EQ(g->weapon_default, c.weapon);
        EXPECT_EQ(g->attempt, 0);
    }
}

TEST(ModeStart, TheChosenStageOrChallengeIsSavedAndTheStartIsLogged)
{
    StartedGame g;
    // Puts a wall mark in the temporary file so that its absence after a start proves the start
    // cleared it. It has to be called again before the second start, since the first has already
    // removed the mark.
    const auto keep_marks = [&] {
        IniFile temp = g->ini(g->ds_ini.temp);
        temp.write_text("mark_trap", "single", "100001,255");
        temp.close();
    };
    const auto marks_kept = [&] { return g->ini(g->ds_ini.temp).has("mark_trap", "single"); };
    keep_marks();
    start_stage(*g, 6, 2);
    EXPECT_EQ(g.data().read_real("progress", "stage_current", 0), 6);
    EXPECT_FALSE(marks_kept()) << "a new stage starts with clean walls";
    keep_marks();
    start_challenge(*g, "s12");
    // The saved number is the challenge's place in the names counted from 1, and s12 is the 18th.
    EXPECT_EQ(g.data().read_real("progress", "challenge_current", 0), 18);
    EXPECT_FALSE(marks_kept()) << "a new speedrun starts with clean walls";
    using Event = std::pair<std::string, std::string>;
    // The whole list is compared, so an extra, missing or reordered event fails. A stage is logged
    // by its number with the kind of level, a speedrun by its key alone.
    EXPECT_EQ(test::analytics_events(*g),
              (std::vector<Event>{{"mode", R"({"stage_6":"start/level"})"},
                                  {"mode", R"({"speedrun_s12":"start"})"}}));
}

// The three starts share one game, so each must replace the mode left by the one before.
TEST(ModeStart, TheGameModeIsTheOneStarted)
{
    StartedGame g;
    start_challenge(*g, "a3");
    EXPECT_EQ(g->game_mode, mode_arena);
    start_challenge(*g, "s5");
    EXPECT_EQ(g->game_mode, mode_speedrun);
    start(*g, mode_intro);
    EXPECT_EQ(g->game_mode, mode_intro);
}

TEST(RoomChoice, StageOnesBossLevelIsAlwaysItsOneRoom)
{
    StartedGame g;
    // The key of the last draw is the room name followed by the tag. Here it already names the
    // only room in stage 1's boss pool, so the rule against repeats has to give way instead of
    // leaving nothing to choose.
    g->ds_stage.previous_boss = "arena_2boss";
    for (int i = 0; i < 5; ++i) {
        start_stage(*g, 1, 4);
        EXPECT_EQ(g->room(), "arena_2");
        EXPECT_EQ(g->ds_stage.previous_boss, "arena_2boss");
    }
}

TEST(RoomChoice, NoStageOrBossRoomComesTwiceInARowAndTheTwoDrawsKeepApart)
{
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
        StartedGame g(seed);
        start_stage(*g, 1 + static_cast<int>(seed % 10), 1);
        // The last boss room starts empty, so the first boss draw has nothing to differ from and
        // passes.
        std::string last = g->room(), last_boss;
        for (int i = 0; i < 8; ++i) {
            // Boss starts fall at i = 1, 4 and 7, between two stage starts. The stage room is
            // still compared with the one before the boss, which shows that a boss draw does not
            // make the game forget it. Stage 2 is used because its boss pool has three rooms to
            // choose from.
            if (i % 3 == 1) {
                start_stage(*g, 2, 4);
                ASSERT_NE(g->room(), last_boss) << "seed " << seed << " boss " << i;
                last_boss = g->room();
            }
            // The level runs over 1 to 3 and never reaches 4, so these starts stay in the stage
            // pool.
            start_stage(*g, 1 + (i % 10), 1 + (i % 3));
            ASSERT_NE(g->room(), last) << "seed " << seed << " start " << i;
            last = g->room();
        }
    }
}

TEST(RoomChoice, ArenaAndSpeedrunStartsLeaveTheStageDrawKeyAlone)
{
    StartedGame g;
    start_stage(*g, 1, 1);
    const std::string key = g->ds_stage.previous;
    EXPECT_EQ(key, g->room() + "stage");
    start_stage(*g, 2, 4);
    const std::string boss_key = g->ds_stage.previous_boss;
    EXPECT_EQ(boss_key, g->room() + "boss");
    start_challenge(*g, "a4");
    // This speedrun plays in arena_4, a room of the stage pool as well, and still must not count
    // as a stage draw.
    start_challenge(*g, "s1");
    start(*g, mode_intro);
    EXPECT_EQ(g->ds_stage.previous, key);
    EXPECT_EQ(g->ds_stage.previous_boss, boss_key);
}

// The speedrun start writes no goal, so the 5 that a1 set is still there afterwards.
TEST(RoomChoice, ASpeedrunAfterAnArenaKeepsTheArenasGoal)
{
    StartedGame g;
    start_challenge(*g, "a1");
    start_challenge(*g, "s7");
    EXPECT_EQ(g->room(), "level_5");
    EXPECT_EQ(g->kill_max, 5);
}

TEST(RoomChoice, APoolNamingOneRoomTwiceStillChoosesIt)
{
    StartedGame g;
    // The last key matches both entries of the pool, so no entry differs from it. A draw that
    // tried again until the name changed would never end here.
    g->ds_stage.previous = "stage_1stage";
    sc_room_goto(*g, std::vector<std::string>{"stage_1", "stage_1"}, tag_stage);
    g->step();
    EXPECT_EQ(g->room(), "stage_1");
    EXPECT_EQ(g->room_tag, "stage");
}

TEST(RoomChoice, AnEmptyPoolGoesNowhere)
{
    StartedGame g;
    ASSERT_TRUE(g->enter_room("room_intro"));
    // A tag is set beforehand so that its clearing can be seen: an empty pool keeps the room but
    // empties the tag, and records no key for the boss draw.
    g->room_tag = "intro";
    sc_room_goto(*g, std::vector<std::string>{}, tag_boss);
    g->step();
    EXPECT_EQ(g->room(), "room_intro");
    EXPECT_EQ(g->room_tag, "");
    EXPECT_EQ(g->ds_stage.previous_boss, "");
}

// A room with a probe on every variant layer, its secret companion and a common layer.
class VariantRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::probe::log = &log;
        // The room's code is registered under the room's name and runs sc_room_tag on entry, which
        // is what removes the layers. The cast holds because the world in these tests is a Game.
        room_code::add("variant_fixture", [](World& w) { sc_room_tag(static_cast<Game&>(w)); });
        RoomData r = test::room("variant_fixture");
        r.layers.clear();
        // Each layer gets one probe tagged with the layer's name, so a log entry tells which
        // layer's instance ran.
        for (const std::string& name : layers) {
            Layer l;
            l.name = name;
            r.layers.push_back(l);
            Placement p;
            p.kind = kind_of<test::probe>();
            p.kind_name = p.kind.name();
            p.layer = name;
            p.values["tag"] = name;
            r.placements.push_back(p);
        }
        g->add_room(r);
    }
    // The probe's log pointer is shared by all probes and would otherwise point at this fixture's
    // vector after it is gone.
    void TearDown() override { test::probe::log = nullptr; }

    std::vector<std::string> enter(const std::string& tag)
    {
        log.clear();
        // The tag is set before the room is entered, because the room's code reads it during the
        // entry.
        g->room_tag = tag;
        EXPECT_TRUE(g->enter_room("variant_fixture"));
        return kept();
    }
    std::vector<std::string> kept() const
    {
        std::vector<std::string> out;
        for (const Layer& l : g->layers())
            out.push_back(l.name);
        return out;
    }
    // Whether any handler of the probe placed on a layer ran.
    bool ran(const std::string& layer) const
    {
        // Finding the name and colon at position 0 means the entry starts with them, so "stage:"
        // does not match an entry of "secret_stage:".
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& e) { return e.rfind(layer + ":", 0) == 0; });
    }

    // The order counts: the kept layers are compared as lists, and an empty tag must give back
    // exactly this one.
    const std::vector<std::string> layers{"common",       "level",        "arena",
                                          "stage",        "boss",         "secret_level",
                                          "secret_arena", "secret_stage", "secret_boss"};
    std::vector<std::string> log;
    std::unique_ptr<Game> g = test::fresh_game();
};

TEST_F(VariantRoom, TheIntroRemovesEveryVariantLayerAndItsInstancesRunNothing)
{
    // The intro's tag names none of the layers, so every variant goes. That differs from an empty
    // tag, which removes nothing.
    EXPECT_EQ(enter("intro"), (std::vector<std::string>{"common"}));
    test::steps(*g, 2);
    for (const std::string& l : layers)
        EXPECT_EQ(ran(l), l == "common") << l;
    EXPECT_EQ(g->count(kind_of<test::probe>()), 1);
}

TEST_F(VariantRoom, ASpeedrunKeepsOnlyTheLevelLayerAndItsSecrets)
{
    EXPECT_EQ(enter("level"), (std::vector<std::string>{"common", "level", "secret_level"}));
    test::steps(*g, 2);
    for (const std::string& l : layers)
        EXPECT_EQ(ran(l), l == "common" || l == "level" || l == "secret_level") << l;
}

TEST_F(VariantRoom, EachVariantKeepsItsOwnLayersAndNoTagKeepsAll)
{
    // One game enters the same room three times, so layers removed for one variant must be back
    // for the next.
    EXPECT_EQ(enter("boss"), (std::vector<std::string>{"common", "boss", "secret_boss"}));
    EXPECT_EQ(enter("arena"), (std::vector<std::string>{"common", "arena", "secret_arena"}));
    EXPECT_EQ(enter(""), layers);
}

TEST_F(VariantRoom, ARestartKeepsTheVariant)
{
    enter("stage");
    // The restart happens in the following step and runs the room's code again, so the tag has to
    // survive it for the same layers to be kept.
    g->room_restart();
    g->step();
    EXPECT_EQ(g->room_tag, "stage");
    EXPECT_EQ(kept(), (std::vector<std::string>{"common", "stage", "secret_stage"}));
}

} // namespace
} // namespace qx3
