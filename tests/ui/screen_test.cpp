// Screens: tagging, showing exactly one, clearing, and the switch's press lock.

#include "core/create.h"
#include "core/screen_codes.h"
#include "tests/ui/screen_fixture.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

using test::b_test_lead;
using ScreenModel = test::ScreenTest;

// Checks the screen functions against a booted game: elements are tagged with a screen's code,
// sc_ui_show switches them on or off by that code, and sc_ui_clear destroys them by it. The master
// controller keeps the code last shown and is itself outside what a clear removes. Two screens are
// usually populated side by side, so that a call reaching too far shows up in the other one.
TEST_F(ScreenModel, ShowSwitchesOnExactlyTheElementsOfOneCode)
{
    auto& pause_button = element<button>(screen_pause);
    auto& pause_veil = element<st_ui_color>(screen_pause);
    auto& main_button = element<b_test_lead>(screen_main);
    auto& main_pic = element<st_ui_pic>(screen_main);
    sc_ui_show(*g, screen_pause);
    EXPECT_TRUE(pause_button.active);
    EXPECT_TRUE(pause_veil.active);
    EXPECT_FALSE(main_button.active);
    EXPECT_FALSE(main_pic.active);
    EXPECT_EQ(total->ui_type, screen_pause);
    sc_ui_show(*g, screen_start);
    for (bool on : {pause_button.active, pause_veil.active, main_button.active, main_pic.active})
        EXPECT_FALSE(on);
}

TEST_F(ScreenModel, ClearDestroysOneScreenOrAll)
{
    element<button>(screen_pause);
    element<st_ui_text_static>(screen_pause);
    // The id is kept rather than a reference, because existence can still be asked of an id after
    // its element is destroyed.
    const Id kept = element<b_test_lead>(screen_main).id();
    element<st_ui_pic>(screen_main);
    sc_ui_clear(*g, screen_pause);
    // Counting by kind includes derived kinds: the survivor is a b_test_lead, counted as a button.
    EXPECT_EQ(g->count(kind_of<button>()), 1);
    EXPECT_EQ(g->count(kind_of<sticker>()), 1);
    EXPECT_TRUE(g->exists(kept));
    sc_ui_clear(*g, screen_all);
    EXPECT_EQ(g->count(kind_of<button>()), 0);
    EXPECT_EQ(g->count(kind_of<sticker>()), 0);
    EXPECT_TRUE(g->exists(total->id()));
}

TEST_F(ScreenModel, ClearingTheShownScreenLeavesNothingShown)
{
    element<button>(screen_main);
    sc_ui_show(*g, screen_main);
    sc_ui_clear(*g, screen_main);
    EXPECT_EQ(g->count(kind_of<button>()), 0);
    // Clearing does not reset the controller's code, so it can name a screen that has no elements
    // left.
    EXPECT_EQ(total->ui_type, screen_main);
}

TEST_F(ScreenModel, TheMenuBackdropLiesBehindThePicturesOfItsScreen)
{
    g->sprites.add({"s_bg_blood", 64, 64, 32, 32, 1, {}});
    // The tag has to be set before the call, since the three backdrop parts take their screen code
    // from it.
    g->ui_tag = screen_mode;
    sc_ui_menu_gradient(*g);
    auto band = g->all<st_ui_gradient>();
    auto pattern = g->all<st_ui_background>();
    auto fill = g->all<st_ui_color>();
    ASSERT_EQ(band.size(), 1u);
    ASSERT_EQ(pattern.size(), 1u);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(pattern[0]->color, 2106510u);
    EXPECT_EQ(fill[0]->color, 4210891u);
    EXPECT_DOUBLE_EQ(band[0]->alpha, 0.85);
    EXPECT_DOUBLE_EQ(pattern[0]->x, g->sW / 2.0);
    EXPECT_DOUBLE_EQ(pattern[0]->y, g->sH / 2.0);
    EXPECT_EQ(pattern[0]->index, g->sprites.find("s_bg_blood"));
    // The depths order the parts among themselves: the fill lies furthest back at 102, the pattern
    // just in front at 101, and the band nearest at 95.
    EXPECT_DOUBLE_EQ(band[0]->depth, 95);
    EXPECT_DOUBLE_EQ(pattern[0]->depth, 101);
    EXPECT_DOUBLE_EQ(fill[0]->depth, 102);
    for (sticker* s : {static_cast<sticker*>(band[0]), static_cast<sticker*>(pattern[0]),
                       static_cast<sticker*>(fill[0])})
        EXPECT_EQ(s->ui_type, screen_mode);
}

} // namespace
} // namespace qx3
