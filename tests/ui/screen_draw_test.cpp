// What the screen elements hand to the renderer: the fade over everything, the controls'
// pictures faint or full, the touch-area outlines, and nothing from a hidden screen.

#include "tests/display/recorder.h"
#include "tests/ui/screen_fixture.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

// Runs single frames of the game and inspects what the recorder received from them. The recorder
// can be attached only after the base SetUp has booted the game, and frame() empties its lists
// first, so each check sees the output of one step. The tests lay out a control, show its screen
// where needed and step, then compare sprites, shapes and their alpha.
class ScreenDraw : public test::ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        rec = &test::record(*g);
    }
    void frame()
    {
        rec->sprites.clear();
        rec->shapes.clear();
        g->step();
    }
    test::Recorder* rec = nullptr;
};

TEST_F(ScreenDraw, TheFadeCoversTheWholeScreenInFrontOfEverything)
{
    element<control_jump>(screen_control);
    sc_resize_controls(*g);
    sc_ui_show(*g, screen_control);
    sc_flash_hit(*g);
    frame();
    ASSERT_FALSE(rec->shapes.empty());
    const auto& last = rec->shapes.back();
    // Six vertices make two triangles; index 2 holds the corner opposite the origin, so it carries
    // the full screen size.
    ASSERT_EQ(last.size(), 6u);
    EXPECT_DOUBLE_EQ(last[2].x, g->sW);
    EXPECT_DOUBLE_EQ(last[2].y, g->sH);
    EXPECT_EQ(last[0].color, c_white);
    EXPECT_DOUBLE_EQ(last[0].alpha, 0.96);
    EXPECT_EQ(rec->pass, DrawPass::gui_end);
}

TEST_F(ScreenDraw, ControlsAreFaintUntilPressedAndTheRightOneIsMirrored)
{
    auto& right = element<control_right>(screen_control);
    sc_resize_controls(*g);
    sc_ui_show(*g, screen_control);
    frame();
    ASSERT_EQ(rec->sprites.size(), 1u);
    EXPECT_DOUBLE_EQ(rec->sprites[0].alpha, 0.4);
    EXPECT_DOUBLE_EQ(rec->sprites[0].xscale, -right._visual_scale);
    // The finger lands on the position the layout gave the control, so the next frame both
    // registers the press and draws it at full alpha.
    g->input.finger_down(1, right.x, right.y);
    frame();
    ASSERT_EQ(rec->sprites.size(), 1u);
    EXPECT_DOUBLE_EQ(rec->sprites[0].alpha, 1);
}

TEST_F(ScreenDraw, AHiddenScreenDrawsNothingAndTheMaskSwitchOutlinesTouchAreas)
{
    auto& jump = element<control_jump>(screen_control);
    sc_resize_controls(*g);
    // The control already has its place here, but its screen was not shown yet, so neither list
    // may receive anything.
    frame();
    EXPECT_TRUE(rec->sprites.empty());
    EXPECT_TRUE(rec->shapes.empty());
    g->ds_setting.button_mask = true;
    sc_ui_show(*g, screen_control);
    frame();
    // Just one shape also means that the idle fade adds none of its own.
    ASSERT_EQ(rec->shapes.size(), 1u);
    const Box a = jump.touch_area();
    EXPECT_DOUBLE_EQ(rec->shapes[0][0].x, a.left);
    EXPECT_DOUBLE_EQ(rec->shapes[0][2].y, a.bottom);
    EXPECT_DOUBLE_EQ(rec->shapes[0][0].alpha, 0.25);
    EXPECT_EQ(rec->shapes[0][0].color, 0u);
}

} // namespace
} // namespace qx3
