// The stage start: the start screen's play button leads to the playing screen, the
// teammates and the skills, and on the first attempt only to the camera preview of the
// bosses, the finish and the hero, one after the other.

#include "combat/creature.h"
#include "combat/obj_respawn.h"
#include "level/stage_start.h"
#include "tests/level/level_fixture.h"

namespace qx3 {
namespace {

using test::LevelTest;

class StageStartTest : public LevelTest {
protected:
    StageStartTest() { hero_at(300, floor_y - 24); }
    // Steps until a call shows up in the log, and answers how many steps that took.
    int steps_until(const std::string& call, int limit = 400)
    {
        const int before = count(call);
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            if (count(call) > before)
                return n;
        }
        return -1;
    }
};

TEST_F(StageStartTest, AStageWaitsOnItsStartScreenAndOtherModesPlayAtOnce)
{
    start(mode_stage);
    EXPECT_TRUE(g->pause);
    EXPECT_EQ(count("sc_art_slot " + std::to_string(cmd_set)), 1);
    EXPECT_EQ(controls(), 0) << "the hero stands still until play is pressed";
    next_run();
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    EXPECT_FALSE(g->pause);
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), controls());
    EXPECT_EQ(count("sc_art_slot " + std::to_string(cmd_set)), 0);
}

TEST_F(StageStartTest, TheFirstAttemptPreviewsTheFinishThenTheHero)
{
    place(kind_of<obj_finish>(), 2500, floor_y - 48);
    start(mode_stage);
    steps(1);
    sc_start(*g);
    EXPECT_FALSE(g->pause);
    EXPECT_EQ(count("sc_art_slot " + std::to_string(cmd_save)), 1);
    EXPECT_EQ(hero()->timer[0], 1) << "he takes the chosen skills";
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), 0) << "no controls during the preview";
    EXPECT_EQ(steps_until("sc_camera_preview obj_finish"), 1);
    EXPECT_EQ(steps_until("sc_camera_preview actor"), 90);
    EXPECT_EQ(steps_until("sc_camera_postview"), 30);
    EXPECT_EQ(count("sc_cinema_close"), 1);
    EXPECT_EQ(controls_shown(), controls());
    EXPECT_EQ(steps_until("st_ui_fight_pic"), 30);
}

TEST_F(StageStartTest, BossesArePreviewedFirstTheFlyingOneTakingTheView)
{
    place(test::boss_ground_kind(), 1500, 600);
    place(test::boss_fly_kind(), 2000, 300);
    start(mode_stage);
    steps(1);
    sc_start(*g);
    EXPECT_EQ(count("sc_camera_preview boss_ground"), 1);
    EXPECT_EQ(count("sc_camera_preview boss_fly"), 1);
    EXPECT_EQ(steps_until("sc_camera_postview"), 90 + 1 + 30) << "no finish: on to the hero";
}

TEST_F(StageStartTest, NoPreviewOnTheSecondAttempt)
{
    place(kind_of<obj_finish>(), 2500, floor_y - 48);
    place(test::boss_ground_kind(), 1500, 600);
    start(mode_stage);
    g->room_restart();
    steps(1);
    ASSERT_EQ(g->attempt, 2);
    log.clear();
    sc_start(*g);
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), controls()) << "straight to play";
    steps(200);
    EXPECT_EQ(count("sc_camera_preview boss_ground"), 0);
    EXPECT_EQ(count("sc_camera_preview obj_finish"), 0);
    EXPECT_EQ(count("sc_camera_postview"), 0);
    EXPECT_EQ(count("st_ui_fight_pic"), 1) << "a boss level still shows the fight picture";
}

TEST_F(StageStartTest, ALevelWithNeitherBossNorFinishHasNoPreview)
{
    start(mode_stage);
    sc_start(*g);
    steps(200);
    EXPECT_EQ(count("sc_camera_postview"), 0);
    EXPECT_EQ(count("st_ui_fight_pic"), 0);
}

TEST_F(StageStartTest, TheArenaPlacesEveryBotThenTheHeroAndShowsTheFightPicture)
{
    const ChallengeEntry e = first_challenge(mode_arena);
    place(kind_of<obj_arena_respawn>(), 200, floor_y - 96);
    start(mode_arena);
    steps(1);
    test::Log placed;
    for (creature* bot : g->all<creature>())
        placed.push_back(bot->name_id);
    EXPECT_EQ(placed, e.bot) << "every bot at a marker of the room";
    EXPECT_NE(hero(), nullptr) << "then the hero";
    EXPECT_EQ(steps_until("st_ui_fight_pic"), 30);
}

} // namespace
} // namespace qx3
