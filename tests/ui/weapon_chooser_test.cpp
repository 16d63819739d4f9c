// The weapon chooser's controls: closing by key, equipping the selected card, the double tap
// on a card, and the automatic-switch toggle.

#include "core/codes.h"
#include "core/screen_codes.h"
#include "tests/display/recorder.h"
#include "tests/ui/screen_fixture.h"
#include "tests/ui/scroll_fixture.h"
#include "ui/screen.h"
#include "ui/weapon_chooser_controls.h"

#include <map>

namespace qx3 {
namespace {

// A card that notes each step its equip timer fires, in a log that outlives the chooser.
using EquipLog = std::map<Id, std::vector<long>>;
class control_weapon_type_probe : public control_weapon_type {
public:
    QX3_KIND(control_weapon_type_probe, control_weapon_type)
    void on_timer(int n) override
    {
        control_weapon_type::on_timer(n);
        // Timer 1 is the one that equips. The base class has already handled it when the step is
        // noted, and without a log the probe acts as a plain card.
        if (n == 1 && log)
            (*log)[id()].push_back(world().step_count());
    }
    // The log is static so that every card writes to the same place. SetUp points it at the
    // fixture's map and TearDown resets it, because the map dies with the fixture.
    static inline EquipLog* log = nullptr;
};

// Each test starts one step after the chooser has opened over a paused game. Cards and buttons
// made later miss that opening, so the tests switch them on by hand through their active flag.
class WeaponChooser : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        control_weapon_type_probe::log = &equips;
        playing = &element<button>(screen_control);
        close = &element<control_weapon_close>(screen_weapon);
        g->pause = true;
        sc_ui_show(*g, screen_weapon);
        g->step();
    }
    control_weapon_type_probe& card(bool selected)
    {
        auto& c = element<control_weapon_type_probe>(screen_weapon);
        c.scroll = 777;
        c.select = selected;
        c.active = true;
        return c;
    }
    // Closing destroys the close control and the cards, so this asks the game for counts and does
    // not touch the close pointer. The button of the playing screen survives and must be active
    // again.
    void expect_closed()
    {
        EXPECT_EQ(g->count(kind_of<control_weapon_close>()), 0);
        EXPECT_EQ(g->count(kind_of<control_weapon_type>()), 0);
        EXPECT_TRUE(playing->active);
        EXPECT_FALSE(g->pause);
    }
    void TearDown() override { control_weapon_type_probe::log = nullptr; }
    // The card is named by its id because it may be gone by now. One that never fired gets an
    // empty list from the map, so it reads as "not equipped".
    const std::vector<long>& equipped(Id card) { return equips[card]; }

    EquipLog equips;
    button* playing = nullptr;
    control_weapon_close* close = nullptr;
};

// The click is taken in the first step and acts in the sixteenth: after 15 steps the game is still
// paused, and one more closes the chooser.
TEST_F(WeaponChooser, TheCloseControlActsAfterItsDelayAndResumesPlay)
{
    close->click = true;
    test::steps(*g, 15);
    EXPECT_TRUE(g->pause);
    g->step();
    expect_closed();
}

TEST_F(WeaponChooser, EquipArmsEverySelectedCardThenCloses)
{
    const Id chosen = card(true).id();
    const Id other = card(false).id();
    auto& equip = element<control_weapon_equip>(screen_weapon);
    equip.active = true;
    equip.click = true;
    g->step();
    // The counter has moved on by one when a step ends, so the step that took the click is the
    // count less 1. If that was step 100, the selected card fires in step 116 and the chooser is
    // gone after step 117.
    const long pressed_at = g->step_count() - 1;
    test::steps(*g, 16);
    EXPECT_EQ(equipped(chosen), (std::vector<long>{pressed_at + 16}));
    EXPECT_TRUE(equipped(other).empty());
    g->step();
    expect_closed();
}

TEST_F(WeaponChooser, EquipWithNoCardSelectedOnlyCloses)
{
    const Id other = card(false).id();
    auto& equip = element<control_weapon_equip>(screen_weapon);
    equip.active = true;
    equip.click = true;
    // 18 steps cover the same course as with a selected card: 1 for the press, 16 to the equipping
    // and 1 to close.
    test::steps(*g, 18);
    EXPECT_TRUE(equipped(other).empty());
    expect_closed();
}

// The first tap opens the window for a double tap and also takes the press lock, which stops that
// window from running out. The second tap does not wait for the lock: tapped in step 50, the card
// fires in step 51 and the chooser closes in step 52.
TEST_F(WeaponChooser, ASecondTapInsideThePressEquipsOnceAndClosesNextStep)
{
    auto& c = card(true);
    const Id id = c.id();
    c.click = true;
    g->step();
    ASSERT_TRUE(c.pressed_down);
    ASSERT_TRUE(c.double_click);
    test::steps(*g, 5);
    EXPECT_TRUE(c.double_click) << "frozen by the press lock";
    c.click = true;
    const long tapped_at = g->step_count();
    g->step();
    EXPECT_TRUE(equipped(id).empty());
    g->step();
    EXPECT_EQ(equipped(id), (std::vector<long>{tapped_at + 1}));
    g->step();
    expect_closed();
}

// The held weapon's card is selected as the chooser opens: two quick taps on it keep that
// weapon and close the chooser.
TEST_F(WeaponChooser, ADoubleTapOnTheSelectedCardThroughItsListEquipsAndCloses)
{
    auto& list = test::game_list(*g, screen_weapon);
    std::vector<Id> cards;
    for (const char* w : {"pistol", "shotgun", "rifle"}) {
        auto& c = test::card<control_weapon_type_probe>(list, w);
        // The cards take the chooser's screen so that they are shown and cleared along with it.
        c.ui_type = screen_weapon;
        cards.push_back(c.id());
    }
    sc_scroll_select(*g, screen_weapon, "shotgun");
    sc_ui_show(*g, screen_weapon);
    g->step();
    // The position is read after a step with the list shown and copied, as both taps must land on
    // the same point.
    const double x = g->find(cards[1])->x, y = g->find(cards[1])->y;
    for (int tap = 0; tap < 2; ++tap) {
        g->input.finger_down(1, x, y);
        g->step();
        g->input.finger_up(1);
        g->step();
    }
    // The count less 1 is the step in which the second finger lifted; the card equips in the step
    // right after it.
    const long tapped_at = g->step_count() - 1;
    EXPECT_TRUE(equipped(cards[1]).empty());
    g->step();
    EXPECT_EQ(equipped(cards[1]), (std::vector<long>{tapped_at + 1}));
    EXPECT_TRUE(equipped(cards[0]).empty() && equipped(cards[2]).empty());
    g->step();
    expect_closed();
    EXPECT_EQ(g->count(kind_of<controller_scroll>()), 0) << "the list goes with its screen";
}

// After 16 steps the press is over and the window for a double tap has closed, so the second click
// starts a new press. The remaining close control shows that the chooser is still open.
TEST_F(WeaponChooser, ATapAfterThePressOnlyPressesAgain)
{
    auto& c = card(true);
    c.click = true;
    test::steps(*g, 16);
    EXPECT_FALSE(c.double_click);
    c.click = true;
    test::steps(*g, 3);
    EXPECT_TRUE(equipped(c.id()).empty());
    EXPECT_TRUE(c.pressed);
    EXPECT_EQ(g->count(kind_of<control_weapon_close>()), 1);
}

TEST_F(WeaponChooser, TheToggleFlipsTheSettingAndIsSavedAtOnce)
{
    auto& toggle = element<control_weapon_auto>(screen_weapon);
    toggle.active = true;
    toggle.click = true;
    test::steps(*g, 16);
    EXPECT_FALSE(g->ds_setting.weapon_auto);
    // The fallback is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(data().read_bool("setting", "weapon_auto", true)) << "saved at once";
}

// A level without random weapon pickups has nothing for the toggle to change.
TEST_F(WeaponChooser, TheToggleIsOffInTheIntroAndInAStageLevelWithoutRandomWeapons)
{
    struct Case {
        int mode;
        bool shown;
    };
    for (auto [mode, shown] : {Case{mode_intro, false}, Case{mode_stage, false},
                               Case{mode_arena, true}, Case{mode_speedrun, true}}) {
        auto& toggle = element<control_weapon_auto>(screen_weapon);
        // The toggle is switched on first, so a false after the step means that the toggle turned
        // itself off.
        toggle.active = true;
        g->game_mode = mode;
        g->step();
        EXPECT_EQ(toggle.active, shown) << "mode " << mode;
        // Destroying it leaves the next mode a single, fresh toggle to judge.
        g->destroy(toggle);
    }
}

// Twenty cards are made because the values may differ from card to card. The tilt is a whole
// number from 45 to 75; the offsets lie from -72 to -24 across and from 24 to 72 down.
TEST_F(WeaponChooser, CardsAreTiltedAndOffsetWithinTheirRanges)
{
    for (int i = 0; i < 20; ++i) {
        auto& c = card(false);
        EXPECT_GE(c.angle, 45);
        EXPECT_LE(c.angle, 75);
        EXPECT_EQ(c.angle, static_cast<int>(c.angle));
        EXPECT_NEAR(c.x_add, -48, 24);
        EXPECT_NEAR(c.y_add, 48, 24);
        EXPECT_DOUBLE_EQ(c.path_speed, 0);
    }
}

// A caption longer than its key's room is shrunk to fit. "equipaggia" has 10 letters for a room of
// 5, so its scale of 0.6 is halved to 0.3; "cambia" has 6 for a room of 6 and keeps 0.5.
TEST_F(WeaponChooser, ButtonCaptionsShowInTheChosenLanguageWithinTheKeysRoom)
{
    auto& rec = test::record(*g);
    element<control_weapon_equip>(screen_weapon).active = true;
    element<control_weapon_auto>(screen_weapon).active = true;
    g->ds_setting.locale = locale_italian;
    g->step();
    std::string captions;
    for (const SpriteDraw& s : rec.sprites) {
        test::Recorder one;
        one.sprites = {s};
        const std::string glyph = test::drawn_text(*g, one).text;
        // Sprites that are no letters, such as the buttons' own pictures, give no text and are
        // passed over.
        if (glyph.empty())
            continue;
        captions += glyph;
        // The black tint tells the equip caption's letters from those of the toggle.
        const bool equip = s.tint == c_black;
        EXPECT_DOUBLE_EQ(s.xscale, equip ? 0.6 * 5 / 10 : 0.5 * 6 / 6) << glyph;
        EXPECT_EQ(s.angle, equip ? 5 : 1) << glyph;
    }
    // The letters are joined in drawing order, so the equip caption comes first and no gap divides
    // the two words.
    EXPECT_EQ(captions, "equipaggiacambia");
}

} // namespace
} // namespace qx3
