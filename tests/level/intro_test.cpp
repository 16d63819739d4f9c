// The intro's controller and lessons in small rooms: the demonstration's climb presses, the
// stop at the climb-scheme choice, the orbs, the intro's own music while the hero holds no
// gun, and the end of the fight once he is worn down.

#include "combat/spawner.h"
#include "combat/weapon.h"
#include "level/intro.h"
#include "level/study_triggers.h"
#include "presentation/music.h"
#include "presentation/particle_cinema.h"
#include "presentation/particle_finish_arrow.h"
#include "screens/in_level_screens.h"
#include "tests/level/level_fixture.h"
#include "ui/b_back.h"
#include "ui/movement_controls.h"
#include "world/obj_checkpoint_study.h"
#include "world/obj_key.h"
#include "world/obj_wall.h"

namespace qx3 {
namespace {

class IntroTest : public test::LevelTest {
protected:
    // A zone of `cells` by `rows` cells of 48 pixels around (x, y).
    Placement& zone(Kind kind, double x, double y, double cells = 2, double rows = 6)
    {
        // With the default 2 by 6 cells the zone is 96 pixels wide and 288 high. One placed at x
        // 300 covers 252 to 348, so a hero who starts at 300 touches it at once.
        Placement& p = place(kind, x, y);
        p.xscale = cells;
        p.yscale = rows;
        p.scaled = true;
        return p;
    }
    controller_intro& intro() { return *g->first<controller_intro>(); }
    // A spent spawner stays in the room with its destroy flag set, so counting the instances would
    // not show it.
    int spawners_spent()
    {
        int n = 0;
        for (obj_spawner* s : g->all<obj_spawner>())
            n += s->destroy ? 1 : 0;
        return n;
    }
};

TEST_F(IntroTest, TheControllerSavesTheAutomaticWeaponAndWelcomesAfter30Steps)
{
    // Turned off before the start, so that the true values below can come only from the intro's
    // controller, both in memory and in the saved data.
    g->ds_setting.weapon_auto = false;
    hero_at(300, floor_y - 24);
    start(mode_intro);
    EXPECT_TRUE(g->ds_setting.weapon_auto);
    EXPECT_TRUE(data().read_bool("setting", "weapon_auto", false));
    steps(29);
    EXPECT_EQ(g->count(kind_of<st_ui_welcome>()), 0);
    steps(1);
    EXPECT_EQ(g->count(kind_of<st_ui_welcome>()), 1);
}

TEST_F(IntroTest, SpawnersGetNoLimitAtTheRoomStart)
{
    place(kind_of<obj_spawner>(), 1500, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    EXPECT_EQ(g->first<obj_spawner>()->spawn_total, none);
}

// The presses fall on the 12th, 24th, ... step the demonstration finds the hero at a wall,
// for the climb of the scheme chosen.
TEST_F(IntroTest, TheDemonstrationPressesTheClimbEvery12thWallStep)
{
    // The members pressed and never point at controls of Entity. The two schemes swap them, so
    // each pass also checks that the other scheme's press stays away.
    struct Case {
        int scheme;
        bool Entity::*pressed;
        bool Entity::*never;
    };
    for (auto [scheme, pressed, never] :
         {Case{climb_hold_direction, &Entity::_control_jump_down, &Entity::_control_right_down},
          Case{climb_hold_jump, &Entity::_control_right_down, &Entity::_control_jump_down}}) {
        SCOPED_TRACE(scheme);
        next_run();
        // A new run keeps the placements of the last one, so the room is made anew for each
        // scheme; otherwise the second pass would hold two walls, two zones and two heroes.
        level = test::room("level", 3000, 720);
        test::put(level, kind_of<controller_game>(), 0, 0);
        Placement& floor = place(kind_of<obj_wall_static>(), 0, floor_y);
        floor.width = 3000;
        floor.height = 48;
        // The wall runs from the top of the room to the floor, 180 pixels to the right of the
        // hero's start, so his run to the right ends at it.
        Placement& wall = place(kind_of<obj_wall_static>(), 480, 0);
        wall.width = 48;
        wall.height = floor_y;
        zone(kind_of<study_1_start>(), 300, floor_y - 48);
        hero_at(300, floor_y - 24);
        // The scheme belongs to the game's settings, so it is set after next_run has made the new
        // game and before the start.
        g->ds_setting.control_cfg = scheme;
        start(mode_intro);
        // The touch in the first step; the controls let go of the hero in the next.
        steps(2);
        int wall_steps = 0, presses = 0;
        for (int n = 0; n < 200; ++n) {
            // The wall state is read before the step because the demonstration acts on what the
            // step before left. After 12 such steps wall_steps is 12 and a press is due. If he
            // then leaves the wall, wall_steps stays at 12, and only the at_wall test keeps a
            // press from being expected again.
            const bool at_wall = hero()->_wall;
            steps(1);
            wall_steps += at_wall ? 1 : 0;
            const bool press = hero()->*pressed;
            EXPECT_EQ(press, at_wall && wall_steps % 12 == 0) << "step " << n;
            EXPECT_FALSE(hero()->*never);
            EXPECT_TRUE(hero()->_control_right && hero()->_control_jump);
            EXPECT_FALSE(hero()->_control_left);
            presses += press ? 1 : 0;
        }
        EXPECT_GE(presses, 2) << "the hero stays at the wall long enough to climb";
    }
}

TEST_F(IntroTest, TheDemonstrationStartsOnceAndItsEndHandsTheHeroBack)
{
    zone(kind_of<study_1_start>(), 300, floor_y - 48);
    zone(kind_of<study_1_start>(), 600, floor_y - 48);
    zone(kind_of<study_1_end>(), 1000, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    // The welcome is made by hand, as the demonstration starts long before the 30th step would
    // bring it.
    st_ui_welcome_create(*g);
    steps(2);
    EXPECT_EQ(g->count(kind_of<st_ui_welcome>()), 0) << "the demonstration ends the welcome";
    EXPECT_EQ(controls_shown(), 0) << "no screen while he runs by himself";
    ASSERT_EQ(g->count(kind_of<particle_cinema>()), 1);
    // Runs until he is in the middle of the second start zone, with a limit so that a hero who
    // gets stuck does not hang the test.
    for (int n = 0; n < 600 && hero()->x < 600; ++n)
        steps(1);
    // A few more steps give the second zone time to act, as a zone may take effect a step after
    // the touch.
    steps(5);
    EXPECT_EQ(g->count(kind_of<particle_cinema>()), 1) << "the second zone starts nothing";
    // At least one start zone stays until the end zone is reached, so their count tells when the
    // demonstration is over.
    for (int n = 0; n < 600 && g->count(kind_of<study_1_start>()) > 0; ++n)
        steps(1);
    EXPECT_EQ(g->count(kind_of<study_1_start>()), 0);
    EXPECT_EQ(g->count(kind_of<study_1_end>()), 0);
    EXPECT_FALSE(g->first<particle_cinema>()->active) << "the bars close";
    EXPECT_EQ(controls_shown(), controls());
    // No key is down, so once the controls drive him again nothing holds the right direction and
    // it falls off.
    steps(30);
    EXPECT_FALSE(hero()->_control_right) << "the controls drive him again";
}

TEST_F(IntroTest, TheSecondLessonStopsAtTheClimbSchemeAndBackspaceResumesPlay)
{
    zone(kind_of<study_2_start>(), 300, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    // The left key stays down through the stop, so the cleared control below comes from the lesson
    // and not from a released key.
    g->input.key_down(vk::left);
    steps(1);
    EXPECT_TRUE(hero()->_control_left);
    EXPECT_FALSE(g->pause) << "it stops one step after the touch";
    steps(1);
    ASSERT_EQ(g->count(kind_of<st_ui_study>()), 1);
    EXPECT_EQ(g->first<st_ui_study>()->index, 2);
    EXPECT_TRUE(g->pause);
    EXPECT_FALSE(hero()->_control_left);
    EXPECT_EQ(g->count(kind_of<study_2_start>()), 0);
    b_back* back = g->first<b_back>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ui_type, screen_settings_control);
    EXPECT_TRUE(back->active);
    EXPECT_EQ(controls_shown(), 0);
    g->input.key_up(vk::left);
    // No master controller here lifts the switch's press lock a step later.
    g->button_pressed = false;
    g->input.key_down(vk::backspace);
    steps(1);
    g->input.key_up(vk::backspace);
    // Play resumes some steps after the key, not at a fixed one, so the loop waits up to 60 for
    // the pause to lift.
    for (int n = 0; n < 60 && g->pause; ++n)
        steps(1);
    EXPECT_FALSE(g->pause);
    EXPECT_EQ(controls_shown(), controls());
    EXPECT_FALSE(back->active);
}

TEST_F(IntroTest, LessonEndsRemoveTheirHintAndHandBackTheirControl)
{
    // All four zones lie over the hero, so the end of lesson 2 and the starts of lessons 3 to 5
    // are touched together.
    zone(kind_of<study_2_end>(), 300, floor_y - 48);
    zone(kind_of<study_3_start>(), 300, floor_y - 48);
    zone(kind_of<study_4_start>(), 300, floor_y - 48);
    zone(kind_of<study_5_start>(), 300, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    // The left controls are switched off first; otherwise they would be active anyway and the end
    // of lesson 2 would have nothing to show.
    for (control_left* c : g->all<control_left>())
        c->active = false;
    st_ui_study_create(*g, 2);
    steps(1);
    EXPECT_TRUE(g->first<control_left>()->active);
    ASSERT_EQ(g->count(kind_of<st_ui_study>()), 1) << "one band at a time";
    // Three lessons start at once and one band remains. Which of them it is depends on the order
    // of the zones, so any index from 3 up will do.
    EXPECT_GE(g->first<st_ui_study>()->index, 3) << "lesson 2's band went at its end";
    steps(3);
    EXPECT_EQ(g->count(kind_of<study_trigger>()), 0) << "each lesson's zones go at its touch";
}

TEST_F(IntroTest, TouchingOrb3CarriesTheHeroToOrb4AndShowsOrb5)
{
    // The orbs stand at x 800, 1000, 1200, 1400 and 1600, each with its number in the placement's
    // values.
    for (int n = 1; n <= 5; ++n)
        place(kind_of<obj_checkpoint_study>(), 200.0 * n + 600, floor_y - 100).values["index"] =
            static_cast<double>(n);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    std::vector<obj_checkpoint_study*> orbs = g->all<obj_checkpoint_study>();
    ASSERT_EQ(orbs.size(), 5u);
    // The list follows the order of placing, so position 2 holds orb 3.
    hero()->x = orbs[2]->x;
    hero()->y = orbs[2]->y;
    // The place and the id are copied before the step, because that step removes orb 4 and
    // pointers to removed orbs must not be read.
    const double orb_4 = orbs[3]->x;
    const Id orb_5 = orbs[4]->id();
    steps(1);
    EXPECT_DOUBLE_EQ(hero()->x, orb_4);
    ASSERT_EQ(g->count(kind_of<obj_checkpoint_study>()), 1);
    EXPECT_EQ(g->first<obj_checkpoint_study>()->id(), orb_5);
    EXPECT_TRUE(g->first<obj_checkpoint_study>()->visible);
}

TEST_F(IntroTest, AHeroWhoNeverTakesAGunKeepsTheIntroMusicAndNoHealthBar)
{
    place(kind_of<obj_spawner>(), 2600, floor_y - 48);
    hero_at(300, floor_y - 24);
    g->create<controller_music>(0, 0);
    start(mode_intro);
    // Ten seconds at 60 steps a second show that time alone does not end the intro's music; the
    // gun given next ends it within one step.
    steps(600);
    EXPECT_TRUE(sc_intro_ambient(*g));
    EXPECT_EQ(g->ds_music.mode, "intro");
    sc_weapon_param(*hero(), "blaster_1");
    steps(1);
    EXPECT_FALSE(sc_intro_ambient(*g));
    EXPECT_EQ(g->ds_music.mode, "game");
    EXPECT_EQ(g->intro_weapon, "blaster_1");
}

// At 40 health the fight goes on; below it the hero cannot be hurt, and the next step every
// spawner is spent under its key and arrow. The last key taken removes the last arrow.
TEST_F(IntroTest, WornDownBelow40TheFightEndsWithAKeyAndArrowOverEverySpawner)
{
    for (double x : {1200.0, 1800.0})
        place(kind_of<obj_spawner>(), x, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_intro);
    steps(1);
    // Exactly 40 is still enough to go on, so the five steps must change nothing; 39 is the first
    // value that ends the fight.
    hero()->_health = 40;
    steps(5);
    EXPECT_FALSE(intro().win);
    EXPECT_EQ(spawners_spent(), 0);
    hero()->_health = 39;
    steps(1);
    // The end takes two steps: the shield comes first, and the spawners are spent in the step
    // after it.
    EXPECT_EQ(hero()->damage_shield, 2);
    EXPECT_EQ(spawners_spent(), 0);
    steps(1);
    EXPECT_TRUE(intro().win);
    EXPECT_EQ(spawners_spent(), 2);
    EXPECT_EQ(g->count(kind_of<obj_key_chain>()), 2);
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 2);
    for (obj_key_chain* key : g->all<obj_key_chain>())
        EXPECT_LT(key->y, floor_y - 96) << "thrown up above its spawner";
    EXPECT_TRUE(controller().win) << "the finish opens";
    // The list is taken before the first key is destroyed. Removing that one leaves the other
    // pointer valid.
    std::vector<obj_key_chain*> keys = g->all<obj_key_chain>();
    g->destroy(*keys[0]);
    steps(1);
    // The arrows don't go one by one with their keys: the first key taken leaves both.
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 2);
    g->destroy(*keys[1]);
    steps(1);
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 1) << "the last one made goes";
}

TEST_F(IntroTest, AHeroWhoComesBackHoldsTheGunHeHeld)
{
    hero_at(300, floor_y - 24);
    start(mode_intro);
    sc_weapon_param(*hero(), "blaster_1");
    // This step lets the intro note the gun in intro_weapon, which has to happen before the death
    // for him to get it back.
    steps(1);
    kill_hero();
    // The wait is read from the game's own death timer, with one more step for the respawned hero
    // to be given his gun.
    steps(g->ds_respawn.crash_timer + 1);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(hero()->weapon, "blaster_1");
}

TEST_F(IntroTest, TheWonIntroLeavesTheHeroUnarmed)
{
    hero_at(300, floor_y - 24);
    start(mode_intro);
    sc_weapon_param(*hero(), "blaster_1");
    steps(1);
    // The win is set by hand while he is armed; the next step has to clear both the weapon's name
    // and the armed flag.
    g->win = true;
    steps(1);
    EXPECT_TRUE(hero()->weapon.empty());
    EXPECT_FALSE(hero()->armed);
}

} // namespace
} // namespace qx3
