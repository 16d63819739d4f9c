// The stage start: the start screen's play button leads to the playing screen, the
// teammates and the skills, and on the first attempt only to the camera preview of the
// bosses, the finish and the hero, one after the other.

#include "combat/creature.h"
#include "combat/obj_respawn.h"
#include "core/stage_progress.h"
#include "level/stage_start.h"
#include "presentation/particle_cinema.h"
#include "screens/in_level_screens.h"
#include "tests/level/level_fixture.h"

#include <algorithm>

namespace qx3 {
namespace {

using test::LevelTest;

// Starts the stage by calling `sc_start` and times what follows by counting steps until the view
// or the fight picture changes. On a first attempt with a boss or a finish, the view rests on
// those, then on the hero, and then goes back to following the hero's kind; the controls stay
// hidden until then, and the fight picture comes 30 steps later. The `steps_until` helpers step
// before they look, so they answer 1 at the least, and -1 once the limit has passed.
class StageStartTest : public LevelTest {
protected:
    StageStartTest() { hero_at(300, floor_y - 24); }
    // Steps until the view follows that instance, and answers how many steps that took.
    int steps_until_view_on(Id id, int limit = 400)
    {
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            if (g->view.follow == id)
                return n;
        }
        return -1;
    }
    // Steps until the preview hands the view back to whichever hero there is.
    int steps_until_preview_ends(int limit = 400)
    {
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            // During the preview the view follows one instance by its id. No id together with the
            // hero's kind is the normal state of play, so both are checked.
            if (g->view.follow == none && g->view.follow_kind == kind_of<actor>())
                return n;
        }
        return -1;
    }
    int fight_pics() { return static_cast<int>(g->all<st_ui_fight_pic>().size()); }
    int steps_until_fight_pic(int limit = 400)
    {
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            if (fight_pics() > 0)
                return n;
        }
        return -1;
    }
    // Made by the test before `sc_start`, so that it holds the very bars the preview's end must
    // switch off.
    particle_cinema& bars() { return g->create<particle_cinema>(0, 0); }
};

TEST_F(StageStartTest, AStageWaitsOnItsStartScreenAndOtherModesPlayAtOnce)
{
    start(mode_stage);
    EXPECT_TRUE(g->pause);
    EXPECT_EQ(g->ds_art.slot_list.size(), 2u) << "its skill slots are rolled";
    EXPECT_EQ(controls(), 0) << "the hero stands still until play is pressed";
    next_run();
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    EXPECT_FALSE(g->pause);
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), controls());
    EXPECT_TRUE(g->ds_art.slot_list.empty());
}

TEST_F(StageStartTest, TheFirstAttemptPreviewsTheFinishThenTheHero)
{
    place(kind_of<obj_finish>(), 2500, floor_y - 48);
    start(mode_stage);
    steps(1);
    particle_cinema& cinema = bars();
    sc_start(*g);
    EXPECT_FALSE(g->pause);
    EXPECT_TRUE(g->ini(g->ds_ini.game).has(sc_stage_section(g->ds_stage.current), "art_slot_list"))
        << "the slots are kept for the stage";
    EXPECT_EQ(hero()->timer[0], 1) << "he takes the chosen skills";
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), 0) << "no controls during the preview";
    EXPECT_EQ(steps_until_view_on(finish()->id()), 1);
    const View& v = g->view;
    EXPECT_GT(v.speed_x, 0) << "the pan crosses the level at a speed of its own";
    steps(60);
    // The view stops at the room's right edge, so its middle cannot pass the room's width less
    // half a view; a finish beyond that point is compared with this limit.
    EXPECT_NEAR(v.x + v.width / 2, std::min(finish()->x, g->room_width() - v.width / 2), 1)
        << "the pan and the glide have reached it";
    // The finish holds the view for 90 steps, and 60 of them have passed.
    EXPECT_EQ(steps_until_view_on(hero()->id()), 90 - 60);
    EXPECT_TRUE(cinema.active);
    EXPECT_EQ(steps_until_preview_ends(), 30);
    EXPECT_FALSE(cinema.active) << "the bars slide out";
    EXPECT_EQ(controls_shown(), controls());
    EXPECT_EQ(steps_until_fight_pic(), 30);
}

TEST_F(StageStartTest, BossesArePreviewedFirstTheFlyingOneTakingTheView)
{
    place(test::boss_ground_kind(), 1500, 600);
    place(test::boss_fly_kind(), 2000, 300);
    start(mode_stage);
    steps(1);
    sc_start(*g);
    // Checked without a step in between: `sc_start` itself puts the view on a boss, whereas the
    // finish alone takes one step.
    EXPECT_EQ(g->view.follow, g->first(test::boss_fly_kind())->id());
    // The boss has his 90 steps, and one more passes because there is no finish to go to.
    EXPECT_EQ(steps_until_view_on(hero()->id()), 90 + 1) << "no finish: on to the hero";
    EXPECT_EQ(steps_until_preview_ends(), 30);
}

TEST_F(StageStartTest, AHeroKilledDuringThePreviewStillEndsItAndLeavesTheRestToHisDeath)
{
    place(kind_of<obj_finish>(), 2500, floor_y - 48);
    start(mode_stage);
    steps(1);
    particle_cinema& cinema = bars();
    sc_start(*g);
    steps(10);
    kill_hero();
    // The finish took the view in step 1 and the hero was due in step 91. Ten steps have passed,
    // which leaves 81, and the preview ends one step later instead of after the hero's 30.
    EXPECT_EQ(steps_until_preview_ends(), 81 + 1) << "no hero to show: the next step ends it";
    EXPECT_FALSE(cinema.active);
    EXPECT_EQ(controls_shown(), 0) << "the death screen comes, not the controls";
    EXPECT_EQ(steps_until_fight_pic(), 30);
}

TEST_F(StageStartTest, NoPreviewOnTheSecondAttempt)
{
    place(kind_of<obj_finish>(), 2500, floor_y - 48);
    place(test::boss_ground_kind(), 1500, 600);
    start(mode_stage);
    // The restart comes before `sc_start`, so play is pressed for the first time on attempt 2.
    g->room_restart();
    steps(1);
    ASSERT_EQ(g->attempt, 2);
    log.clear();
    sc_start(*g);
    EXPECT_GT(controls(), 0);
    EXPECT_EQ(controls_shown(), controls()) << "straight to play";
    steps(100);
    // The room holds both a boss and a finish, so only the attempt count can have kept the preview
    // away.
    EXPECT_EQ(fight_pics(), 1) << "a boss level still shows the fight picture";
    steps(100);
    EXPECT_EQ(g->view.follow_kind, kind_of<actor>()) << "the camera stays on the hero";
}

TEST_F(StageStartTest, ALevelWithNeitherBossNorFinishHasNoPreview)
{
    g->kill_max = 6; // a goal still to meet, so the level does not end on a safe step
    start(mode_stage);
    sc_start(*g);
    steps(200);
    EXPECT_EQ(g->view.follow_kind, kind_of<actor>());
    EXPECT_EQ(fight_pics(), 0);
}

TEST_F(StageStartTest, TheArenaPlacesEveryBotThenTheHeroAndShowsTheFightPicture)
{
    // The entry's `bot` list is what the placed bots are compared with.
    const ChallengeEntry e = first_challenge(mode_arena);
    // The room has a single marker, and it has to serve every bot of the entry.
    place(kind_of<obj_arena_respawn>(), 200, floor_y - 96);
    start(mode_arena);
    steps(1);
    test::Log placed;
    for (creature* bot : g->all<creature>())
        placed.push_back(bot->name_id);
    // The order counts too: the bots must stand in the game in the order the entry names them.
    EXPECT_EQ(placed, e.bot) << "every bot at a marker of the room";
    EXPECT_NE(hero(), nullptr) << "then the hero";
    EXPECT_EQ(steps_until_fight_pic(), 30);
}

} // namespace
} // namespace qx3
