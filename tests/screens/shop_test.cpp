// Buying and equipping in the shops by real keys and taps from the stage screen: a hero bought
// with enough gold is saved owned and equipped, without enough nothing changes, an owned hero
// equips for nothing, a gun bought is equipped, a skill brings its lower ranks along, and the
// buy button pays for the card shown as it acts.

#include "core/art_table.h"
#include "core/codes.h"
#include "core/money.h"
#include "screens/buy_button.h"
#include "screens/shop.h"
#include "screens/shop_items.h"
#include "tests/save_log_recorder.h"
#include "tests/screens/menu_fixture.h"

namespace qx3 {
namespace {

// The tests enter a shop from the stage screen by its letter key, move the choice by arrows or
// taps, press buy, and then check the purse, the owned list and the equipped item, often in the
// data file as well. The buy button's name_id is the link between the steps: it names the item a
// purchase would take, so it is checked before the press. Arrows and the buy button act some steps
// after the key, which is why steps(20) follows them. The constants are the codes of the letters
// A, H and W.
constexpr int vk_a = 65, vk_h = 72, vk_w = 87;

class ShopTest : public test::MenuTest {
protected:
    // door is the key pressed on the stage screen, and code is the shop screen that it must bring
    // up.
    void to_shop(const std::string& data, int door, int code)
    {
        to_mode_choice(data);
        key(vk::up);
        ASSERT_GT(until_shown(screen_mode_stage), 0);
        steps(5);
        key(door);
        ASSERT_GT(until_shown(code), 0);
        steps(5);
    }
    // g->all also lists cards that exist but are not active; these are left out, so a test picks
    // from cards in use.
    template <class Card> std::vector<Card*> cards()
    {
        std::vector<Card*> out;
        for (Card* c : g->all<Card>())
            if (c->active)
                out.push_back(c);
        return out;
    }
    // A missing card is reported without ending the test, and the first Card of any state is
    // handed back because a reference is due.
    template <class Card> Card& card(const std::string& key)
    {
        for (Card* c : cards<Card>())
            if (c->name_id == key)
                return *c;
        ADD_FAILURE() << "no card " << key;
        return *g->all<Card>().front();
    }
    b_buy& buy()
    {
        for (b_buy* b : g->all<b_buy>())
            if (b->active)
                return *b;
        ADD_FAILURE() << "no buy button shown";
        return *g->all<b_buy>().front();
    }
};

class HeroBuyTest : public ShopTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(HeroBuyTest, TwoStepsRightReachIcemanAndGoldBuysAndEquipsHim)
{
    const auto [gold, bought] = GetParam();
    {
        to_shop("gold=" + std::to_string(gold) + "\n", vk_h, screen_shop_hero);
        key(vk::right);
        steps(20);
        key(vk::right);
        steps(20);
        ASSERT_EQ(buy().name_id, "iceman");
        key(vk::enter);
        steps(20);
        // 300 - 50 puts the price at 250, so a purse of 100 falls short and must stay at 100.
        EXPECT_EQ(sc_money_get(*g, money_gold), bought ? 50 : gold);
        EXPECT_EQ(g->ds_actor.owns("iceman"), bought);
        EXPECT_EQ(g->ds_actor.current == "iceman", bought);
        // The choice must have reached the data file too, not just ds_actor in memory.
        IniFile saved = g->ini(g->ds_ini.game);
        EXPECT_EQ(saved.read_text("progress", "actor_current") == "iceman", bought);
    }
}

INSTANTIATE_TEST_SUITE_P(Gold, HeroBuyTest,
                         ::testing::Values(std::pair{300, true}, std::pair{100, false}));

// A kill between two saves of one purchase would keep the gold paid and lose the hero.
TEST_F(ShopTest, APurchaseSavesThePriceAndTheHeroInOnePiece)
{
    to_shop("gold=300\n", vk_h, screen_shop_hero);
    key(vk::right);
    steps(20);
    key(vk::right);
    steps(20);
    // Made after the arrows have acted, so that it records the saves of the purchase alone.
    test::SaveLogRecorder recorder;
    key(vk::enter);
    steps(20);
    ASSERT_EQ(g->ds_actor.current, "iceman");
    for (const auto& save : recorder.saves()) {
        const bool paid = save.text.find("gold = 50\n") != std::string::npos;
        // The comma ties the match to a place in the list of owned heroes; the bare name would
        // also match the saved current hero.
        const bool owned = save.text.find(",iceman") != std::string::npos;
        // Both or neither must hold in each save: the price paid without the hero fails, and so
        // does the hero without the price.
        EXPECT_EQ(paid, owned) << save.text;
    }
}

TEST_F(ShopTest, TheHeroArrowsWrapBothWays)
{
    to_shop("", vk_h, screen_shop_hero);
    key(vk::left);
    steps(20);
    EXPECT_EQ(buy().name_id, g->ds_actor.name_list.back());
    key(vk::right);
    steps(20);
    EXPECT_EQ(buy().name_id, g->ds_actor.name_list.front());
    // The hero shown must follow the choice round the wrap together with the buy button.
    for (st_ui_hero* h : g->all<st_ui_hero>())
        EXPECT_EQ(h->name_id, g->ds_actor.name_list.front());
}

TEST_F(ShopTest, AnOwnedHeroEquipsForNothing)
{
    to_shop("gold=300\n", vk_h, screen_shop_hero);
    const auto& heroes = g->ds_actor.name_list;
    const std::string was = g->ds_actor.current;
    std::string other;
    // Picks the first owned hero who is not the equipped one, so that pressing buy has something
    // to change.
    for (const std::string& k : g->ds_actor.unlock_list)
        if (k != was && other.empty())
            other = k;
    ASSERT_FALSE(other.empty());
    const auto at = [&](const std::string& k) {
        return std::ranges::find(heroes, k) - heroes.begin();
    };
    const auto n = static_cast<long>(heroes.size());
    // Counts the presses to the right from one hero to the other; adding n keeps a negative
    // distance in range. With 5 heroes, from place 3 to place 1: (-2 % 5 + 5) % 5 = 3, by way of 4
    // and 0.
    for (long i = 0; i < ((at(other) - at(was)) % n + n) % n; ++i) {
        key(vk::right);
        steps(20);
    }
    ASSERT_EQ(buy().name_id, other);
    key(vk::enter);
    steps(20);
    EXPECT_EQ(sc_money_get(*g, money_gold), 300);
    EXPECT_EQ(g->ds_actor.current, other);
    EXPECT_EQ(g->ini(g->ds_ini.game).read_text("progress", "actor_current"), other);
}

TEST_F(ShopTest, TheGunShopOpensOnTheEquippedGunAndAGunBoughtIsEquipped)
{
    to_shop("gold=10000\n", vk_w, screen_shop_weapon);
    const std::string was = g->ds_weapon.current;
    EXPECT_TRUE(card<b_weapon>(was).select);
    EXPECT_EQ(buy().name_id, was);
    key(vk::right);
    steps(20);
    const std::string next = buy().name_id;
    ASSERT_NE(next, was);
    // An owned gun would be equipped without payment, and the purse check below would say nothing
    // about buying.
    ASSERT_FALSE(g->ds_weapon.owns(next)) << "the fixture's next gun is for sale";
    const int price = g->ds_weapon.entries.at(next).cost;
    key(vk::enter);
    steps(20);
    EXPECT_EQ(sc_money_get(*g, money_gold), 10000 - price);
    EXPECT_EQ(g->ds_weapon.current, next);
    IniFile saved = g->ini(g->ds_ini.game);
    EXPECT_NE(saved.read_text("progress", "weapon_list").find(next), std::string::npos);
    EXPECT_EQ(saved.read_text("progress", "weapon_current"), next);
}

// The list takes a tap while the buy button's press runs out: the skill shown when it acts is
// the one bought, at its own price, and the first is left unbought.
TEST_F(ShopTest, ACardTappedDuringThePressIsBoughtAtItsOwnPrice)
{
    to_shop("crystal=5000\n", vk_a, screen_shop_skill);
    auto shown = cards<b_skill>();
    // Another skill on the screen, of another family, so buying it leaves the first unowned.
    const auto family = [](const std::string& k) { return k.substr(0, k.find_last_of('_')); };
    std::string first, second;
    for (const b_skill* c : shown) {
        // An owned skill cannot show a purchase, and a card beyond sW - 96 is too close to the
        // right edge, or past it, to be tapped.
        if (g->ds_art.owns(c->name_id) || c->x > g->sW - 96)
            continue;
        // The second skill must also differ in cost, so that the crystals left at the end tell
        // whose price was paid.
        if (first.empty())
            first = c->name_id;
        else if (second.empty() && family(c->name_id) != family(first) &&
                 g->ds_art.entries.at(c->name_id).cost != g->ds_art.entries.at(first).cost)
            second = c->name_id;
    }
    ASSERT_FALSE(second.empty());
    tap(card<b_skill>(first).x, card<b_skill>(first).y);
    steps(20);
    ASSERT_EQ(buy().name_id, first);
    // The key is put down and let go by hand to keep count of the steps: too few pass for the
    // press to run out, so the tap on the second card comes before the button acts.
    g->input.key_down(vk::enter);
    steps(1);
    g->input.key_up(vk::enter);
    steps(3);
    tap(card<b_skill>(second).x, card<b_skill>(second).y);
    steps(30);
    EXPECT_TRUE(g->ds_art.owns(second));
    EXPECT_FALSE(g->ds_art.owns(first));
    EXPECT_EQ(sc_money_get(*g, money_crystal), 5000 - g->ds_art.entries.at(second).cost);
}

TEST_F(ShopTest, BackAndOpenedAgainTheShopHasOneSetOfCards)
{
    to_shop("", vk_w, screen_shop_weapon);
    const std::size_t guns = cards<b_weapon>().size();
    key(vk::backspace);
    ASSERT_GT(until_shown(screen_mode_stage), 0);
    steps(5);
    key(vk_w);
    ASSERT_GT(until_shown(screen_shop_weapon), 0);
    steps(5);
    // This count takes in inactive cards as well, so a hidden set left over from the first visit
    // would be noticed.
    EXPECT_EQ(g->all<b_weapon>().size(), guns);
    EXPECT_EQ(g->all<b_buy>().size(), 1u);
}

TEST_F(ShopTest, ASkillBringsItsLowerRanksOnce)
{
    sc_art_config(*g);
    // No shop is opened here: the crystals are set in memory and the purchase is called directly.
    g->ds_money.crystal.count = 1000;
    IniFile f = g->ini(g->ds_ini.game);
    sc_buy_skill(*g, "damage_3", f);
    // Entries are counted, not distinct names: damage_1, damage_2 and damage_3 make 3, and a rank
    // listed twice would make 4.
    int damage = 0;
    for (const std::string& k : g->ds_art.unlock_list)
        damage += k.starts_with("damage_");
    EXPECT_EQ(damage, 3);
    EXPECT_TRUE(g->ds_art.owns("damage_2"));
}

} // namespace
} // namespace qx3
