// Levels played through: the hero, driven by his input flags, walks into the finish once it
// is open and wins; and every level room of the game starts its level in each mode it is
// played in.

#include "core/challenge_progress.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"
#include "world/obj_key.h"

#include <filesystem>

namespace qx3 {
namespace {

using test::LevelTest;

class PlayedLevelTest : public LevelTest {
protected:
    PlayedLevelTest()
    {
        hero_at(300, floor_y - 24);
        place(kind_of<obj_finish>(), 1100, floor_y - 48);
    }
    // Holds right until the level is won, at most for a number of steps.
    int run_right(int limit)
    {
        for (int n = 1; n <= limit; ++n) {
            if (actor* h = hero())
                h->_control_right = true;
            steps(1);
            if (g->win)
                return n;
        }
        return -1;
    }
};

TEST_F(PlayedLevelTest, ASpeedrunHeroRunsIntoTheOpenFinishAndWins)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    g->key = {0, 1};
    EXPECT_EQ(run_right(300), -1) << "closed while a key is missing";
    EXPECT_GE(heard("snd_lock_1"), 1);
    g->key.current = 1;
    hero()->x = 300;
    g->moved(*hero());
    EXPECT_GT(run_right(300), 0);
    EXPECT_GT(g->speedrun_steps, 0);
    EXPECT_EQ(sc_best_time(*g, sc_challenge_name(*g)),
              sc_time_hundredths(g->speedrun_steps, g->_fps));
}

TEST_F(PlayedLevelTest, AStageHeroRunsIntoTheFinishOnceTheGoalIsMet)
{
    g->ds_stage.current = 1;
    g->level = 1;
    start(mode_stage);
    sc_start(*g);
    g->kill_max = 6;
    g->kill = 6;
    EXPECT_GT(run_right(300), 0);
    steps(61);
    EXPECT_TRUE(shown(screen_finish));
}

// The mode each variant tag is played in.
int mode_of(const std::string& tag)
{
    if (tag == "arena")
        return mode_arena;
    if (tag == "level")
        return mode_speedrun;
    return mode_stage;
}

TEST_F(LevelTest, EveryLevelRoomStartsItsLevelInEachOfItsModes)
{
    const auto folder = std::filesystem::path(QX3_SOURCE_DIR) / "rooms";
    const std::vector<std::pair<std::string, std::string>> rooms = {
        {"room_intro", ""},   {"stage_1", "stage"}, {"arena_1", "boss"},  {"arena_2", "arena"},
        {"arena_4", "level"}, {"level_2", "stage"}, {"level_7", "level"}, {"train_1", "level"}};
    for (const auto& [room, tag] : rooms) {
        SCOPED_TRACE(room + " as " + tag);
        next_run();
        g->set_rooms_folder(folder);
        g->room_tag = tag;
        g->game_mode = tag.empty() ? mode_intro : mode_of(tag);
        if (g->game_mode == mode_arena || g->game_mode == mode_speedrun)
            first_challenge(g->game_mode);
        ASSERT_TRUE(g->enter_room(room)) << g->room_error();
        steps(120);
        ASSERT_NE(sc_controller_game(*g), nullptr);
        EXPECT_EQ(g->attempt, 1);
        EXPECT_EQ(g->pause, g->game_mode == mode_stage) << "only a stage waits to start";
        EXPECT_FALSE(g->win);
        if (g->game_mode == mode_speedrun) {
            EXPECT_GT(g->key.total, 0) << "every speedrun room holds keys";
            EXPECT_EQ(g->key.total, g->count(kind_of<obj_key>()));
            EXPECT_FALSE(controller().win) << "the finish waits for the keys";
            for (obj_finish* f : g->all<obj_finish>())
                EXPECT_FALSE(f->win);
        }
    }
}

} // namespace
} // namespace qx3
