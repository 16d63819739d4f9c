// The playing screen's layout under the control-size setting.

#include "core/screen_codes.h"
#include "tests/ui/screen_fixture.h"
#include "ui/control_skill.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"

namespace qx3 {
namespace {

// Checks where sc_resize_controls puts the touch controls and how large their touch areas come
// out, on a 1280 by 720 screen unless a test shortens it. The fixture creates controls at the
// origin, the function lays them out, and expect_place reads back position and area. The derived
// kind declared here shows that a kind built on control_jump is not laid out with it.
class control_jump_child : public control_jump {
public:
    QX3_KIND(control_jump_child, control_jump)
};

class ResizeControls : public test::ControlsTest {
protected:
    template <class T> T& made() { return element<T>(screen_control, 0, 0); }
};

void expect_place(const control& c, double x, double y, double w, double h, const char* what)
{
    EXPECT_DOUBLE_EQ(c.x, x) << what;
    EXPECT_DOUBLE_EQ(c.y, y) << what;
    EXPECT_DOUBLE_EQ(c.ystart, y) << what;
    const Box area = c.touch_area();
    EXPECT_NEAR(area.width(), w, 1e-9) << what;
    EXPECT_NEAR(area.height(), h, 1e-9) << what;
}

TEST(ControlScale, FollowsTheSizeStep)
{
    auto g = test::fresh_game();
    // The values fit 0.9 * (1 + 0.15 * step): step -1 gives 0.9 * 0.85 = 0.765.
    for (auto [set, scale] : {std::pair{-1.0, 0.765}, {0.0, 0.9}, {1.0, 1.035}}) {
        g->ds_setting.control_set = set;
        EXPECT_NEAR(sc_control_scale(*g), scale, 1e-12) << "step " << set;
    }
}

TEST_F(ResizeControls, PlacesEveryControlOfTheMiddleSize)
{
    auto& left = made<control_left>();
    auto& right = made<control_right>();
    auto& map = made<control_map>();
    auto& jump = made<control_jump>();
    auto& skill = made<control_skill>();
    auto& opener = made<control_weapon_open>();
    sc_resize_controls(*g);
    // The 120 by 80 picture at scale 0.9 is 108 by 72. The left area adds 48 both ways, the right
    // one only to its height, so they meet at x = 156.
    expect_place(left, 78, 660, 156, 120, "left");
    expect_place(right, 210, 660, 108, 120, "right");
    expect_place(map, 36, 360, 72, 72, "map");
    expect_place(jump, 1184, 624, 192, 192, "jump");
    expect_place(skill, 992, 624, 144, 144, "skill");
    expect_place(opener, 1208, 360, 144, 144, "opener");
    EXPECT_DOUBLE_EQ(left.touch_area().right, right.touch_area().left) << "the move pair abuts";
    EXPECT_DOUBLE_EQ(jump._visual_scale, 0.9 * 0.9);
    EXPECT_DOUBLE_EQ(right._visual_scale, 0.65 * 0.9);
}

TEST_F(ResizeControls, TheMapControlSitsAboveTheMoveRowOnAShortScreen)
{
    // The move row is 120 high and starts at 180 here. A map control of 72 centred at 150 would
    // reach 186, so it moves up to 180 - 36 = 144.
    g->sH = 300;
    auto& map = made<control_map>();
    sc_resize_controls(*g);
    EXPECT_DOUBLE_EQ(map.y, 144);
}

TEST_F(ResizeControls, AChangedSizeStepResizesAtOnceAndLeavesOtherKindsAlone)
{
    auto& jump = made<control_jump>();
    auto& child = made<control_jump_child>();
    child.x = 5;
    sc_resize_controls(*g);
    g->ds_setting.control_set = 1;
    sc_resize_controls(*g);
    const double w = 160 * 1.035 + 48;
    expect_place(jump, 1280 - w / 2, 720 - w / 2, w, w, "jump");
    EXPECT_DOUBLE_EQ(child.x, 5);
}

} // namespace
} // namespace qx3
