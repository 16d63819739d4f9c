// The skill button: charging, a press with a full charge, the skill's run and its end, the
// instant skill, and the pause.

#include "tests/ui/screen_fixture.h"
#include "ui/control_skill.h"
#include "ui/screen.h"
#include "world/actor.h"

namespace qx3 {
namespace {

using Log = std::vector<std::string>;

class SkillButton : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // He floats where he stands, so that falling out of the room never ends his skill.
        g->create<actor>(400, 300).gravity_air = 0;
        skill = &element<control_skill>(screen_control, 900, 600);
        sc_ui_show(*g, screen_control);
        g->hook_log = &log;
    }
    void TearDown() override { g->hook_log = nullptr; }
    // The skill phases logged since the last look.
    Log phases()
    {
        Log out;
        for (const auto& n : log)
            if (n.rfind("sc_art_skill_math", 0) == 0)
                out.push_back(n.substr(18));
        log.clear();
        return out;
    }
    void press()
    {
        g->input.key_down(17);
        g->step();
        g->input.key_up(17);
    }

    Log log;
    control_skill* skill = nullptr;
};

TEST_F(SkillButton, TheFirstSkillGivesItsMeasuresAndEveryOneLeavesItReady)
{
    sc_control_skill_ready(*skill, "quad", 20, 5, 10);
    EXPECT_EQ(skill->skill_timer, 300);
    EXPECT_EQ(skill->skill_reload, 600);
    EXPECT_EQ(skill->_skill_reload, 600);
    skill->skill_active = true;
    skill->_skill_reload = 7;
    sc_control_skill_ready(*skill, "speed", 19, none, 2);
    EXPECT_EQ(skill->skill_name, "quad");
    EXPECT_EQ(skill->skill_timer, 300);
    EXPECT_FALSE(skill->skill_active);
    EXPECT_EQ(skill->_skill_reload, 600);
}

TEST_F(SkillButton, ASkillRunsItsDurationThenChargesFromEmpty)
{
    sc_control_skill_ready(*skill, "quad", 20, 1, 1);
    g->step();
    press();
    EXPECT_TRUE(skill->skill_active);
    EXPECT_EQ(phases(), (Log{"start", "update"}));
    test::steps(*g, 58);
    EXPECT_TRUE(skill->skill_active);
    EXPECT_EQ(skill->_skill_timer, 59);
    phases();
    g->step();
    EXPECT_FALSE(skill->skill_active);
    EXPECT_EQ(phases(), (Log{"update", "stop"}));
    EXPECT_EQ(skill->_skill_reload, 0);
}

TEST_F(SkillButton, APressBeforeTheChargeIsFullIsLost)
{
    sc_control_skill_ready(*skill, "quad", 20, 1, 1);
    skill->_skill_reload = skill->skill_reload - 2;
    press();
    EXPECT_FALSE(skill->skill_active);
    g->step();
    EXPECT_EQ(skill->_skill_reload, skill->skill_reload);
    EXPECT_FALSE(skill->skill_active) << "the press is not kept";
    EXPECT_TRUE(phases().empty());
}

TEST_F(SkillButton, AnInstantSkillStartsRunsOnceAndEndsInOneStep)
{
    sc_control_skill_ready(*skill, "blast", 21, none, 3);
    press();
    EXPECT_EQ(phases(), (Log{"start", "update", "stop"}));
    EXPECT_FALSE(skill->skill_active);
    EXPECT_EQ(skill->_skill_reload, 0);
}

TEST_F(SkillButton, WhilePausedTheChargeAndTheTimeStandButTheUpdateRuns)
{
    sc_control_skill_ready(*skill, "quad", 20, 1, 1);
    press();
    phases();
    g->pause = true;
    test::steps(*g, 10);
    EXPECT_EQ(skill->_skill_timer, 1);
    EXPECT_EQ(phases().size(), 10u);
    sc_control_skill_ready(*skill, "quad", 20, 1, 1);
    skill->_skill_reload = 5;
    test::steps(*g, 10);
    EXPECT_EQ(skill->_skill_reload, 5);
}

TEST_F(SkillButton, WithoutASkillItDoesNothing)
{
    press();
    test::steps(*g, 5);
    EXPECT_FALSE(skill->skill_active);
    EXPECT_TRUE(phases().empty());
}

} // namespace
} // namespace qx3
