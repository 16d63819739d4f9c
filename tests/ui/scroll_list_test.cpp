// Scroll lists driven by touches and keys: dragging, flinging, the row's ends, taps that
// select and press, the arrow keys, switching with the screen and going with the screen.

#include "core/screen_codes.h"
#include "tests/display/recorder.h"
#include "tests/hearing.h"
#include "tests/ui/screen_fixture.h"
#include "tests/ui/scroll_fixture.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

#include <algorithm>
#include <cmath>

namespace qx3 {
namespace {

// Drives a horizontal list of cards with simulated touches and arrow keys, one game step per
// input, and checks offset, speed, selection and the press lock after it. The view is 1280 wide
// with margins of 192, which leaves 896 for the row; the offset scroll_coord is subtracted from
// the cards' starting places. Ten cards make a row of 1920, so its offset runs from 0 to 1024,
// while three cards make 576 and do not fill the view. Lists are built hidden and then shown, and
// the step taken in shown() must pass before touches count.
constexpr int shop = screen_shop_weapon;
// The centre line of the row, and the centre of card n at offset 0.
constexpr double row_y = 360;
constexpr double card_x(int n)
{
    // Leading margin, the cards before this one, and half a card: card 2 is centred at 192 + 384 +
    // 96 = 672.
    return 192 + 192 * n + 96;
}

class ScrollList : public test::ScreenTest {
protected:
    // A shown list of `count` cards of 192, the switch's lock gone.
    controller_scroll& shown(int count)
    {
        auto& l = test::game_list(*g, shop);
        for (int n = 0; n < count; ++n)
            test::card<button>(l, "card" + std::to_string(n));
        sc_ui_show(*g, shop);
        g->step();
        return l;
    }
    button& item(const controller_scroll& l, int n)
    {
        // The list holds ids, not pointers, so each item is looked up in the game and must still
        // exist.
        return g->find(l.scroll_list[static_cast<size_t>(n)])->as<button>();
    }
    std::vector<int> selected(const controller_scroll& l)
    {
        std::vector<int> out;
        for (int n = 0; n < static_cast<int>(l.scroll_list.size()); ++n)
            if (item(l, n).select)
                out.push_back(n);
        return out;
    }
    void press(double x, double y = row_y)
    {
        // Input is set first and then stepped, so a press, a move and a lift each take one step of
        // their own. Tests that depend on timing count these steps.
        g->input.finger_down(1, x, y);
        g->step();
    }
    void move(double x, double y = row_y)
    {
        g->input.finger_move(1, x, y);
        g->step();
    }
    void lift()
    {
        g->input.finger_up(1);
        g->step();
    }
    void tap(double x, double y = row_y)
    {
        press(x, y);
        lift();
    }
    // Drags from x by `step` a step, `steps` times, and lifts.
    void drag(double x, double step, int steps)
    {
        // The touch-down has a step before the first move, so the total travel is step * steps,
        // spread over steps + 2 game steps with the lift.
        press(x);
        for (int i = 1; i <= steps; ++i)
            move(x + step * i);
        lift();
    }
};

TEST_F(ScrollList, CardsStandInARowOnTheViewsCentreLine)
{
    auto& l = test::game_list(*g, shop);
    test::card<button>(l, "a", 100);
    auto& second = test::card<button>(l, "b", 60);
    // Cards of unequal length are placed by their centres: the margin, the whole first card and
    // half of the second give 322.
    EXPECT_DOUBLE_EQ(second.xstart, 192 + 100 + 30);
    EXPECT_DOUBLE_EQ(second.ystart, 96 + (720 - 192) / 2.0);
    EXPECT_EQ(second.scroll, l.id());
    EXPECT_FALSE(second.active);
    EXPECT_DOUBLE_EQ(l.scroll_size, 160);
    EXPECT_DOUBLE_EQ(l.scroll_c_end, 1280 - 384);

    auto& upright = ui_instance_create<controller_scroll>(*g, 0, 0);
    sc_scroll_set(upright, scroll_vertical, 50, 70, 100, 200, 0, 720);
    auto& first = test::card<button>(upright, "c", 80);
    EXPECT_DOUBLE_EQ(first.xstart, 200);
    EXPECT_DOUBLE_EQ(first.ystart, 90);
    EXPECT_DOUBLE_EQ(upright.scroll_c_end, 720 - 120);
}

// The finger's travel is read from the display, whatever its size against the screen.
TEST_F(ScrollList, ADragFollowsTheFingerOneToOneOnAScaledDisplay)
{
    // The display is twice the 1280 by 720 screen. Mixing the two units would turn a travel of 100
    // into an offset of 200 or 50.
    g->screen_W = 2560;
    g->screen_H = 1440;
    g->input.set_scale(2, 2);
    auto& l = shown(10);
    press(800);
    ASSERT_TRUE(l.pressed);
    EXPECT_TRUE(g->button_pressed) << "a drag locks the single-touch buttons";
    move(700);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 100);
    EXPECT_DOUBLE_EQ(item(l, 2).x, card_x(2) - 100);
    // y = 700 is below the view, which ends at 624. The view limits only where a drag may start.
    move(650, 700);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 150) << "a drag goes on outside the view";
    lift();
    EXPECT_FALSE(l.pressed);
    EXPECT_FALSE(g->button_pressed);
}

TEST_F(ScrollList, ATouchOutsideTheViewDragsOnlyFromWhereItSlidesIn)
{
    auto& l = shown(10);
    // y = 40 is above the view's top at 96. The drag starts at x = 650, so the move to 600 gives
    // 50 and not the 200 travelled since the touch-down.
    press(800, 40);
    move(700, 40);
    EXPECT_FALSE(l.pressed);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 0);
    move(650, 96);
    EXPECT_TRUE(l.pressed_down) << "the view's edge is inside it";
    move(600, 200);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 50);
}

// The fling is the travel since the reference over 64, times 8 over the steps in the window,
// braked by 0.96 a step.
TEST_F(ScrollList, AFlingFollowsItsFormulaAndBrakes)
{
    auto& l = shown(10);
    drag(800, -20, 3);
    // Three moves of 20 give 60 over a window of 4 steps: 60 / 64 * 8 / 4 = 1.875. The brake acts
    // before the list moves, so the lift step already adds only 1.8 and the offset becomes 61.8.
    const double fling = 60.0 / 64 * 8 / 4;
    EXPECT_DOUBLE_EQ(l.scroll_speed, fling * 0.96);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 60 + fling * 0.96);
    const double before = l.scroll_coord;
    g->step();
    EXPECT_DOUBLE_EQ(l.scroll_coord, before + fling * 0.96 * 0.96);
}

TEST_F(ScrollList, AFastLongDragFlingsAtTheLimitUntilTheRowsEnd)
{
    auto& l = shown(10);
    drag(1200, -40, 15);
    // The speed is capped at 64 and then braked once, giving 61.44 and an offset of 661.44.
    EXPECT_DOUBLE_EQ(l.scroll_speed, 64 * 0.96);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 600 + 64 * 0.96);
    // About seven more steps cover the remaining 362.56 to the end at 1024. Reaching an end also
    // sets the speed to zero instead of letting it run out.
    test::steps(*g, 30);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 1920 - 896);
    EXPECT_DOUBLE_EQ(l.scroll_speed, 0);
    EXPECT_DOUBLE_EQ(item(l, 9).x + 96, 1280 - 192) << "the last card ends on the margin";

    drag(100, 40, 15);
    test::steps(*g, 60);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 0);
    EXPECT_DOUBLE_EQ(l.scroll_speed, 0);
}

TEST_F(ScrollList, AFingerThatRestsAWindowBeforeLiftingFlingsNothing)
{
    auto& l = shown(10);
    press(1000);
    for (int i = 1; i <= 10; ++i)
        move(1000 - 40 * i);
    // Nine steps at rest push the moves out of the window, so only the 400 dragged remains and no
    // fling is added.
    test::steps(*g, 9);
    lift();
    EXPECT_DOUBLE_EQ(l.scroll_speed, 0);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 400);
}

TEST_F(ScrollList, AShortRowStaysAgainstTheTrailingMargin)
{
    auto& l = shown(3);
    // A row of 576 in a space of 896 has its end at -320. The negative offset shifts the cards to
    // the right, and a drag cannot hold them elsewhere.
    EXPECT_DOUBLE_EQ(l.scroll_coord, 576 - 896);
    drag(300, 30, 5);
    test::steps(*g, 5);
    EXPECT_DOUBLE_EQ(l.scroll_coord, 576 - 896);
    EXPECT_DOUBLE_EQ(item(l, 2).x + 96, 1280 - 192);
}

TEST_F(ScrollList, ATapSelectsAndASecondTapOnTheSelectedCardPressesIt)
{
    auto& l = shown(5);
    const AudioRecorder& heard = test::listen(*g);
    tap(card_x(1));
    EXPECT_EQ(selected(l), std::vector<int>{1});
    EXPECT_FALSE(item(l, 1).pressed);
    EXPECT_EQ(heard.count("snd_click_4_select"), 1);
    tap(card_x(3));
    EXPECT_EQ(selected(l), std::vector<int>{3});
    tap(card_x(3));
    // Selecting and pressing are separate: the first tap on a card only selects it, and only a tap
    // on a card already selected goes on to press it.
    EXPECT_TRUE(item(l, 3).pressed_down) << "pressed in the step of the second tap";
    EXPECT_EQ(heard.count("snd_click_4_select"), 2) << "each new selection, not the pressing tap";
    EXPECT_EQ(selected(l), std::vector<int>{3});
    EXPECT_TRUE(g->button_pressed) << "the press holds the lock through its delay";
}

TEST_F(ScrollList, ACardPressedAndThenDraggedAwayGoesWithTheRow)
{
    auto& l = shown(10);
    item(l, 2).path_speed = 2;
    tap(card_x(2));
    tap(card_x(2));
    ASSERT_TRUE(item(l, 2).bounce.running());
    press(800);
    move(700);
    // The list goes on setting x from its offset while the card's bounce moves y, so a pressed
    // card neither falls behind the row nor loses its bounce.
    EXPECT_DOUBLE_EQ(item(l, 2).x, card_x(2) - l.scroll_coord);
    EXPECT_NE(item(l, 2).y, row_y) << "while it bounces";
}

TEST_F(ScrollList, ATapBesideTheCardsChangesNothing)
{
    auto& l = shown(5);
    tap(card_x(2));
    // The point is inside the view, which starts at 96, but above the card, which spans 264 to
    // 456. Such a tap must not clear the selection.
    tap(card_x(4), 150);
    EXPECT_EQ(selected(l), std::vector<int>{2});
}

TEST_F(ScrollList, AReleaseTwentyFourFromTheTouchDownIsNoTap)
{
    struct Case {
        double travel;
        bool tap;
    };
    // The limit is exclusive: 23 still counts as a tap and 24 does not. Even at 24 the finger
    // stays within half a card, 96, of where it began, so travel alone decides.
    for (auto [travel, is_tap] : {Case{0, true}, Case{-23, true}, Case{-24, false}}) {
        auto& l = shown(10);
        press(card_x(2));
        for (int i = 1; i <= 4; ++i)
            move(card_x(2) + travel * i / 4);
        lift();
        EXPECT_EQ(selected(l), is_tap ? std::vector<int>{2} : std::vector<int>{})
            << "travel " << travel;
        sc_ui_clear(*g, shop);
    }
}

TEST_F(ScrollList, ATouchThatCatchesTheListMovingFastStopsItAndSelectsNothing)
{
    struct Case {
        double speed;
        bool tap;
    };
    for (auto [speed, is_tap] : {Case{3.9, true}, Case{4, false}, Case{-4, false}}) {
        auto& l = shown(10);
        // Offset 500 is far from both ends, and the touch at 640 falls on the row at about 1140,
        // within card 4, which spans 960 to 1152. A missing selection therefore comes from the
        // speed, not from a miss.
        l.scroll_coord = 500;
        l.scroll_speed = speed;
        press(640);
        EXPECT_DOUBLE_EQ(l.scroll_speed, 0) << "speed " << speed;
        lift();
        EXPECT_EQ(selected(l).size(), is_tap ? 1u : 0u) << "speed " << speed;
        sc_ui_clear(*g, shop);
    }
}

TEST_F(ScrollList, HeldArrowsStepTheSelectionAtOnceThenEveryTenSteps)
{
    auto& l = shown(4);
    g->input.key_down(vk::right);
    g->step();
    EXPECT_EQ(selected(l), std::vector<int>{1})
        << "from no selection the right arrow takes the second";
    // The key acts in the step it goes down and again ten steps later: nine further steps change
    // nothing, and the tenth moves the selection to card 2.
    test::steps(*g, 9);
    EXPECT_EQ(selected(l), std::vector<int>{1});
    g->step();
    EXPECT_EQ(selected(l), std::vector<int>{2});
    test::steps(*g, 30);
    EXPECT_EQ(selected(l), std::vector<int>{3}) << "the last card stays";
    g->input.key_up(vk::right);
    test::steps(*g, 10);

    // Clears the flags by hand to return to a list with no selection, which the left arrow treats
    // differently from the right.
    for (int n : {0, 1, 2, 3})
        item(l, n).select = false;
    g->input.key_down(vk::left);
    g->step();
    EXPECT_EQ(selected(l), std::vector<int>{0})
        << "from no selection the left arrow takes the first";
}

TEST_F(ScrollList, AnArrowHeldWhenTheListIsShownStepsNothingUntilPressedAgain)
{
    auto& l = test::game_list(*g, shop);
    for (int n = 0; n < 4; ++n)
        test::card<button>(l, "card" + std::to_string(n));
    sc_scroll_select(*g, shop, "card1");
    g->input.key_down(vk::right);
    // This step passes while the list is hidden, so the key is already held and no longer newly
    // pressed when the list appears. Twenty steps would otherwise be enough for the repeat to act.
    g->step();
    sc_ui_show(*g, shop);
    test::steps(*g, 20);
    EXPECT_EQ(selected(l), std::vector<int>{1});
    g->input.key_up(vk::right);
    g->step();
    g->input.key_down(vk::right);
    g->step();
    EXPECT_EQ(selected(l), std::vector<int>{2});
}

TEST_F(ScrollList, SelectingCentresTheCardWithinTheRowsEnds)
{
    struct Case {
        int count;
        const char* name;
        double offset;
    };
    for (auto [count, name, offset] :
         {Case{10, "card0", 0}, Case{10, "card3", 224}, Case{10, "card9", 1024},
          Case{10, "none", 100}, Case{3, "card1", 576 - 896}}) {
        auto& l = test::game_list(*g, shop);
        for (int n = 0; n < count; ++n)
            test::card<button>(l, "card" + std::to_string(n));
        // A starting offset that no successful selection in the table produces, so an unchanged
        // list can be told from a moved one.
        l.scroll_coord = 100;
        sc_scroll_select(*g, shop, name);
        EXPECT_DOUBLE_EQ(l.scroll_coord, offset) << count << " cards, " << name;
        sc_ui_clear(*g, shop);
    }
}

TEST_F(ScrollList, SelectingReachesOnlyTheListsOfThatScreen)
{
    auto& here = test::game_list(*g, shop);
    auto& a = test::card<button>(here, "gun");
    auto& there = test::game_list(*g, screen_shop_skill);
    auto& b = test::card<button>(there, "gun");
    sc_scroll_select(*g, shop, "gun");
    EXPECT_TRUE(a.select);
    EXPECT_FALSE(b.select);
}

TEST_F(ScrollList, ItemsSwitchWithTheirListWhateverTheirOwnCode)
{
    auto& l = test::game_list(*g, shop);
    auto& plain = test::card<button>(l, "a");
    auto& coded = test::card<button>(l, "b");
    // A code of its own does not free a card from its list: it appears with the shop and stays off
    // when the screen it names is shown.
    coded.ui_type = screen_weapon;
    auto& tail = sc_scroll_add<st_ui_text_static>(l, 192);
    sc_ui_show(*g, shop);
    EXPECT_TRUE(plain.active && coded.active && tail.active);
    sc_ui_show(*g, screen_none);
    EXPECT_FALSE(plain.active || coded.active || tail.active);
    sc_ui_show(*g, screen_weapon);
    EXPECT_FALSE(coded.active);
}

TEST_F(ScrollList, AListSwitchedOffLetsGoOfItsDragAndStops)
{
    auto& l = shown(10);
    drag(1000, -40, 10);
    press(640);
    move(600);
    ASSERT_TRUE(l.pressed);
    // Set by hand so that the switch has both a drag and a speed to drop. The finger is lifted
    // only while the list is hidden, and neither may come back when it is shown.
    l.scroll_speed = 30;
    sc_ui_show(*g, screen_main);
    EXPECT_FALSE(l.pressed || l.pressed_down || l.pressed_up);
    EXPECT_DOUBLE_EQ(l.scroll_speed, 0);
    lift();
    sc_ui_show(*g, shop);
    const double at = l.scroll_coord;
    test::steps(*g, 5);
    EXPECT_DOUBLE_EQ(l.scroll_coord, at) << "it rests when shown again";
}

// A drag's lift gives back only the lock it took: a button's press keeps its own delay.
TEST_F(ScrollList, ADragLeavesAButtonsPressItsLock)
{
    auto& l = shown(10);
    auto& other = element<button>(shop, 640, 40);
    // The button is created after the screen was shown, so it has to be switched on by hand. It
    // stands at y = 40, outside the view.
    other.active = true;
    other.click = true;
    g->step();
    ASSERT_TRUE(g->button_pressed);
    press(640);
    move(600);
    lift();
    // At least 40 rather than exactly 40, because the lift may add a fling.
    EXPECT_GE(l.scroll_coord, 40) << "the drag moved the list";
    EXPECT_TRUE(g->button_pressed);
    test::steps(*g, 12);
    EXPECT_FALSE(g->button_pressed) << "freed by the button's delay";
}

TEST_F(ScrollList, RebuildingAScreenLeavesNoItemsBehind)
{
    for (int build = 0; build < 3; ++build) {
        sc_ui_clear(*g, shop);
        auto& l = test::game_list(*g, shop);
        for (int n = 0; n < 4; ++n)
            test::card<button>(l, "card" + std::to_string(n));
        sc_scroll_add<st_ui_text_static>(l, 192);
    }
    // Four buttons after three builds, not twelve: clearing a screen takes a list's items along
    // with the list.
    EXPECT_EQ(g->count(kind_of<button>()), 4);
    EXPECT_EQ(g->count(kind_of<st_ui_text_static>()), 1);
    sc_ui_clear(*g, shop);
    EXPECT_EQ(g->count(kind_of<button>()), 0);
    EXPECT_EQ(g->count(kind_of<st_ui_text_static>()), 0);
}

TEST_F(ScrollList, ItemsGivenTheScreensCodeGoInTheSameClear)
{
    auto& l = test::game_list(*g, screen_weapon);
    // These cards can be reached twice, by their own code and through their list, and one clear
    // has to cope with both.
    for (int n = 0; n < 3; ++n)
        test::card<button>(l, "card" + std::to_string(n)).ui_type = screen_weapon;
    sc_ui_clear(*g, screen_weapon);
    EXPECT_EQ(g->count(kind_of<button>()), 0);
    EXPECT_EQ(g->count(kind_of<controller_scroll>()), 0);
}

struct Bar {
    double left, right, alpha;
};

std::vector<Bar> bars(const test::Recorder& rec)
{
    std::vector<Bar> out;
    for (const auto& shape : rec.shapes) {
        // Takes the extent from the vertices with the smallest and largest x, so vertex order does
        // not matter. A shape needs at least one vertex, since both ends and the first vertex are
        // read.
        const auto [lo, hi] = std::minmax_element(shape.begin(), shape.end(),
                                                  [](auto& a, auto& b) { return a.x < b.x; });
        out.push_back({lo->x, hi->x, shape.front().alpha});
    }
    return out;
}

TEST_F(ScrollList, TheBarShowsWhereTheRowStandsOnlyForARowLongerThanTheScreen)
{
    auto& rec = test::record(*g);
    auto& l = shown(10);
    rec.shapes.clear();
    g->step();
    auto drawn = bars(rec);
    ASSERT_EQ(drawn.size(), 2u);
    // The first shape is the track, 320 wide and centred on 640. The second is the marker, 80
    // wide, which starts at the track's left end for offset 0.
    EXPECT_DOUBLE_EQ(drawn[0].left, 480);
    EXPECT_DOUBLE_EQ(drawn[0].right, 800);
    EXPECT_DOUBLE_EQ(drawn[1].left, 480);
    EXPECT_DOUBLE_EQ(drawn[1].right, 560);
    // Two steps have passed since the list was shown, one in shown() and one here, each taking
    // 0.03 off the alpha.
    EXPECT_NEAR(drawn[1].alpha, 1 - 2 * 0.03, 1e-9);
    EXPECT_NEAR(drawn[0].alpha, drawn[1].alpha / 4, 1e-9);

    l.scroll_coord = 1024;
    // Fading from 1 to 0.33 at 0.03 a step takes 23 steps, so 40 are enough to reach rest. At
    // offset 1024 the marker runs from 720 to the track's end at 800.
    test::steps(*g, 40);
    rec.shapes.clear();
    g->step();
    drawn = bars(rec);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn[1].left, 720);
    EXPECT_DOUBLE_EQ(drawn[1].alpha, 0.33) << "faint at rest";

    sc_ui_clear(*g, shop);
    // Six cards make 1152, more than the 896 between the margins but less than the screen's 1280,
    // so no bar is drawn.
    shown(6);
    rec.shapes.clear();
    g->step();
    EXPECT_TRUE(bars(rec).empty()) << "longer than the band but not than the screen";
}

} // namespace
} // namespace qx3
