// The passing pictures of the playing screen: the hint band's controls come and go on their
// counter and it loops, the welcome banner and the fight picture fade out of themselves, and
// each waits while another screen is shown.

#include "core/screen_codes.h"
#include "screens/in_level_screens.h"
#include "tests/display/recorder.h"
#include "tests/ui/screen_fixture.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

class PassingPictures : public test::ControlsTest {
protected:
    bool drawn(const test::Recorder& rec, const char* name) const
    {
        const SpriteId id = g->sprites.find(name);
        return std::ranges::any_of(rec.sprites,
                                   [&](const SpriteDraw& d) { return d.sprite == id; });
    }
    // Steps until no picture of that kind is left; answers the steps, -1 past the limit.
    template <class T> int steps_until_gone(int limit)
    {
        for (int n = 1; n <= limit; ++n) {
            g->step();
            if (g->all<T>().empty())
                return n;
        }
        return -1;
    }
};

bool within(int n, std::initializer_list<std::pair<int, int>> spans)
{
    return std::ranges::any_of(spans, [n](auto s) { return n >= s.first && n <= s.second; });
}

// Lesson 2 under the scheme that holds the direction: the mirrored arrow to hold from -29 on,
// the jump to tap in three bursts, and back to -60 past 150.
TEST_F(PassingPictures, TheSecondLessonTapsJumpInThreeBurstsAndLoops)
{
    sc_ui_show(*g, screen_control);
    st_ui_study& band = st_ui_study_create(*g, 2);
    test::Recorder& rec = test::record(*g);
    for (int n = 0; n < 220; ++n) {
        rec.sprites.clear();
        g->step();
        const int j = band.jump;
        ASSERT_EQ(drawn(rec, "s_control_jump"), within(j, {{1, 29}, {61, 89}, {121, 149}}))
            << "jump " << j;
        ASSERT_EQ(drawn(rec, "s_control_move"), j > -30) << "jump " << j;
        ASSERT_LE(j, 150);
    }
    EXPECT_EQ(band.jump, -60 + (220 - 211)) << "it looped once, at 151";
}

TEST_F(PassingPictures, AFightPictureMadeUnderThePauseWaitsForPlay)
{
    sc_ui_show(*g, screen_pause);
    st_ui_fight_pic_create(*g, 640, 180);
    for (int n = 0; n < 300; ++n)
        g->step();
    ASSERT_EQ(g->all<st_ui_fight_pic>().size(), 1u) << "it waits, inactive";
    EXPECT_EQ(g->all<st_ui_fight_pic>().front()->destroy, 0);
    sc_ui_show(*g, screen_control);
    const int gone = steps_until_gone<st_ui_fight_pic>(400);
    EXPECT_GT(gone, 120) << "it stands two seconds";
    EXPECT_LT(gone, 150) << "then fades";
}

TEST_F(PassingPictures, TheWelcomeStaysThreeSecondsAndFades)
{
    sc_ui_show(*g, screen_control);
    st_ui_welcome& welcome = st_ui_welcome_create(*g);
    EXPECT_TRUE(welcome.active);
    for (int n = 0; n < 30; ++n)
        g->step();
    EXPECT_EQ(welcome.scale, 1);
    const int gone = steps_until_gone<st_ui_welcome>(400);
    EXPECT_GT(gone, 180 - 30) << "three seconds at full strength";
    EXPECT_LT(gone, 180 - 30 + 50) << "then it fades as it came";
}

} // namespace
} // namespace qx3
