// The skill button: charging, a press with a full charge, the skill's run and its end, the
// instant skill, and the pause.

#include "core/codes.h"
#include "tests/ui/screen_fixture.h"
#include "ui/control_skill.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {
namespace {

// A hero and a skill button on the shown control screen. The button holds no skill until a test
// calls ready, which the last test relies on.
class SkillButton : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // He floats where he stands, so that falling out of the room never ends his skill.
        hero = &g->create<actor>(400, 300);
        hero->gravity_air = 0;
        skill = &element<control_skill>(screen_control, 900, 600);
        skill->quad_damage = 4;
        sc_ui_show(*g, screen_control);
    }
    // The timer and reload are turned into steps by the game's step rate, so 5 and 10 become 300
    // and 600. A timer of none makes an instant skill.
    void ready(int type, int timer, int reload, const char* name = "skill")
    {
        sc_control_skill_ready(*skill, g->_fps, name, type, timer, reload);
    }
    // The key is down for exactly one step. Its release is seen by whatever step the test runs
    // next.
    void press()
    {
        g->input.key_down(17);
        g->step();
        g->input.key_up(17);
    }

    actor* hero = nullptr;
    control_skill* skill = nullptr;
};

TEST_F(SkillButton, TheFirstSkillGivesItsMeasuresAndEveryOneLeavesItReady)
{
    ready(art_quad_damage, 5, 10, "quad");
    EXPECT_EQ(skill->skill_timer, 300);
    EXPECT_EQ(skill->skill_reload, 600);
    EXPECT_EQ(skill->_skill_reload, 600);
    // Spoils the state on purpose: the second call must stop the run and refill the charge, while
    // the name and times stay those of the first skill.
    skill->skill_active = true;
    skill->_skill_reload = 7;
    ready(art_boost_speed, none, 2, "speed");
    EXPECT_EQ(skill->skill_name, "quad");
    EXPECT_EQ(skill->skill_timer, 300);
    EXPECT_FALSE(skill->skill_active);
    EXPECT_EQ(skill->_skill_reload, 600);
}

TEST_F(SkillButton, ASkillRunsItsDurationThenChargesFromEmpty)
{
    ready(art_quad_damage, 1, 1);
    g->step();
    press();
    EXPECT_TRUE(skill->skill_active);
    EXPECT_DOUBLE_EQ(hero->damage_power, 4) << "it started";
    // A duration of 1 is 60 steps, and the press step is the first of them. These 58 make 59, so
    // the skill ends in the very next step.
    test::steps(*g, 58);
    EXPECT_TRUE(skill->skill_active);
    EXPECT_EQ(skill->_skill_timer, 59);
    g->step();
    EXPECT_FALSE(skill->skill_active);
    EXPECT_DOUBLE_EQ(hero->damage_power, 1) << "it ended";
    EXPECT_EQ(skill->_skill_reload, 0);
}

TEST_F(SkillButton, APressBeforeTheChargeIsFullIsLost)
{
    ready(art_quad_damage, 1, 1);
    // Two steps short of full: the press step brings the charge to one short, and the step after
    // it fills it with the key already up.
    skill->_skill_reload = skill->skill_reload - 2;
    press();
    EXPECT_FALSE(skill->skill_active);
    g->step();
    EXPECT_EQ(skill->_skill_reload, skill->skill_reload);
    EXPECT_FALSE(skill->skill_active) << "the press is not kept";
    EXPECT_DOUBLE_EQ(hero->damage_power, 1);
}

TEST_F(SkillButton, AnInstantSkillStartsRunsOnceAndEndsInOneStep)
{
    ready(art_cheat, none, 3);
    press();
    // Only the skill's update raises this, so it shows that an instant skill still gets one update
    // before it ends in the same step.
    EXPECT_EQ(hero->damage_shield, 2) << "its update ran";
    EXPECT_FALSE(skill->skill_active);
    EXPECT_EQ(skill->_skill_reload, 0);
}

TEST_F(SkillButton, WhilePausedTheChargeAndTheTimeStandButTheUpdateRuns)
{
    ready(art_cheat, 1, 1);
    press();
    g->pause = true;
    for (int n = 0; n < 10; ++n) {
        // Cleared before each step, so a 2 afterwards can only come from that step's update.
        hero->damage_shield = 0;
        g->step();
        EXPECT_EQ(hero->damage_shield, 2);
    }
    // The one step counted is the press, made before the pause.
    EXPECT_EQ(skill->_skill_timer, 1);
    // Readied again to end the run, because the charge is tested next and the pause is still on.
    ready(art_cheat, 1, 1);
    skill->_skill_reload = 5;
    test::steps(*g, 10);
    EXPECT_EQ(skill->_skill_reload, 5);
}

// No skill was readied, so the press has nothing to start.
TEST_F(SkillButton, WithoutASkillItDoesNothing)
{
    press();
    test::steps(*g, 5);
    EXPECT_FALSE(skill->skill_active);
    EXPECT_DOUBLE_EQ(hero->damage_power, 1);
}

} // namespace
} // namespace qx3
