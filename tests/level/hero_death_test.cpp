// The hero's death outside the arena, 90 steps on: the speedrun's death screen or restart,
// the stage's free respawn spent only when he comes back, and the intro bringing him back
// even before he has recorded a respawn point.

#include "combat/damage.h"
#include "tests/level/level_fixture.h"
#include "ui/control_skill.h"
#include "world/obj_trap.h"

namespace qx3 {
namespace {

using test::LevelTest;

class HeroDeathTest : public LevelTest {
protected:
    // Places the hero in the room's data before the test body runs, so each test only has to call
    // start.
    HeroDeathTest() { hero_at(300, floor_y - 24); }
    // Dies, and runs the 90 steps to the death flow.
    void die()
    {
        // The count of respawn calls adds up over the whole test, so it is compared with its value
        // before this death; that lets a test call die more than once.
        const int before = count("sc_respawn_actor");
        kill_hero();
        steps(89);
        ASSERT_FALSE(shown(screen_crash)) << "too early";
        ASSERT_EQ(count("sc_respawn_actor"), before) << "too early";
        steps(1);
    }
    void point_at(double x, double y)
    {
        // Writes the respawn point straight into the game's state, so no checkpoint has to be
        // placed or touched.
        g->ds_respawn.respawn = true;
        g->ds_respawn.x = x;
        g->ds_respawn.y = y;
    }
};

TEST_F(HeroDeathTest, HisDeathShakesTheCameraWhereHeFell)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    steps(1);
    ASSERT_EQ(g->camera.shake.shake, 0);
    sc_target_damage(*hero(), infinite, kind_of<obj_trap>());
    // No step runs between the damage and this check, so the shake is still at its full length.
    EXPECT_EQ(g->camera.shake.shake, g->camera.shake.timer);
}

TEST_F(HeroDeathTest, ASpeedrunWithAPointShowsTheDeathScreen)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    steps(1);
    point_at(500, floor_y - 24);
    die();
    EXPECT_TRUE(shown(screen_crash));
    EXPECT_EQ(hero(), nullptr);
    EXPECT_EQ(g->attempt, 1);
}

TEST_F(HeroDeathTest, ASpeedrunWithoutAPointKeepsTheMarksAndRestartsTheRoom)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    steps(1);
    g->speedrun_steps = 300;
    die();
    EXPECT_TRUE(g->ini(g->ds_ini.temp).has("mark_static", "3")) << "the marks are kept";
    EXPECT_FALSE(shown(screen_crash));
    // The death flow only asks for the restart; the room begins again in the following step, and
    // not until then are there a new controller and a new hero to check.
    steps(1);
    EXPECT_EQ(g->attempt, 2) << "the controller was made again";
    EXPECT_FALSE(g->crash);
    EXPECT_EQ(g->speedrun_steps, 0);
    ASSERT_NE(hero(), nullptr);
    EXPECT_DOUBLE_EQ(hero()->x, 300);
}

TEST_F(HeroDeathTest, AStageFreeRespawnIsSpentOnlyWhenTheHeroComesBack)
{
    struct Case {
        bool point;
        int free;
        bool back;
        int free_after;
    };
    // He comes back only with both a point and a free respawn, which goes from 1 to 0. Without a
    // point the free one is kept at 1, and with none left the point alone does not help.
    for (auto [point, free, back, free_after] :
         {Case{true, 1, true, 0}, {false, 1, false, 1}, {true, 0, false, 0}}) {
        // Each case gets a new game, so the death screen or crash state of the last one can't
        // decide it. The room's placements stay, so the hero need not be placed again.
        next_run();
        start(mode_stage);
        steps(1);
        g->ds_respawn.free = free;
        if (point)
            point_at(800, floor_y - 24);
        die();
        EXPECT_EQ(hero() != nullptr, back) << "point " << point << " free " << free;
        EXPECT_EQ(g->ds_respawn.free, free_after);
        EXPECT_EQ(shown(screen_crash), !back);
        if (back) {
            EXPECT_DOUBLE_EQ(hero()->x, 800);
            EXPECT_FALSE(g->crash);
        }
    }
}

TEST_F(HeroDeathTest, TheRunningCheatSkillBringsTheStageHeroBackWithoutSpendingARespawn)
{
    start(mode_stage);
    steps(1);
    auto& skill = g->create<control_skill>(0, 0);
    skill.skill_type = art_cheat;
    skill.skill_active = true;
    g->ds_respawn.free = 1;
    // A free respawn and respawn_1 in the slots are both on offer, so finding the two unchanged
    // shows that the cheat spent neither.
    g->ds_art.slot_list = {"respawn_1", "empty"};
    point_at(700, floor_y - 24);
    die();
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(g->ds_respawn.free, 1);
    EXPECT_EQ(g->ds_art.slot_list, (std::vector<std::string>{"respawn_1", "empty"}));
    // respawn_1 still sits in its slot for this death, but with the cheat off and no free respawn
    // he stays dead.
    skill.skill_active = false;
    g->ds_respawn.free = 0;
    die();
    EXPECT_EQ(hero(), nullptr) << "a cheat that is not running does not help";
    EXPECT_TRUE(shown(screen_crash));
}

TEST_F(HeroDeathTest, TheIntroBringsHimBackAtHisPointOrElseAtHisStart)
{
    start(mode_intro);
    steps(1);
    // The first death has no point and falls back on the place where he started, x 300; the second
    // shows that a recorded point, x 900, goes before it.
    die();
    ASSERT_NE(hero(), nullptr) << "no respawn point yet";
    EXPECT_DOUBLE_EQ(hero()->x, 300);
    EXPECT_DOUBLE_EQ(hero()->y, floor_y - 24);
    point_at(900, floor_y - 24);
    die();
    ASSERT_NE(hero(), nullptr);
    EXPECT_DOUBLE_EQ(hero()->x, 900);
    EXPECT_FALSE(shown(screen_crash));
}

// Uses the plain fixture because the constructor of HeroDeathTest would place a hero.
TEST_F(LevelTest, AnIntroRoomWithoutAHeroBringsNobodyBack)
{
    start(mode_intro);
    steps(1);
    kill_hero();
    steps(100);
    EXPECT_EQ(hero(), nullptr);
    EXPECT_FALSE(g->ds_respawn.respawn) << "no start to count as his point";
    // The respawn was asked for once and found no place to use. Without this count the test would
    // also pass if the death flow had never run.
    EXPECT_EQ(count("sc_respawn_actor"), 1);
}

} // namespace
} // namespace qx3
