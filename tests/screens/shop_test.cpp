// Buying and equipping in the shops by real keys from the stage screen: a hero bought with
// enough gold is saved owned and equipped, without enough nothing changes, and a skill brings
// its lower ranks along.

#include "core/art_table.h"
#include "core/codes.h"
#include "core/money.h"
#include "screens/buy_button.h"
#include "screens/shop.h"
#include "screens/shop_items.h"
#include "tests/screens/menu_fixture.h"

namespace qx3 {
namespace {

constexpr int vk_a = 65, vk_h = 72;

class ShopTest : public test::MenuTest {
protected:
    void to_shop(const std::string& data, int door, int code)
    {
        enter_with("[progress]\nintro=1\n" + data);
        key(vk::space);
        ASSERT_GT(until_shown(screen_main), 0);
        steps(5);
        key(vk::enter);
        ASSERT_GT(until_shown(screen_mode), 0);
        steps(30);
        key(vk::up);
        ASSERT_GT(until_shown(screen_mode_stage), 0);
        steps(5);
        key(door);
        ASSERT_GT(until_shown(code), 0);
        steps(5);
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
        EXPECT_EQ(sc_money_get(*g, money_gold), bought ? 50 : gold);
        EXPECT_EQ(g->ds_actor.owns("iceman"), bought);
        EXPECT_EQ(g->ds_actor.current == "iceman", bought);
        IniFile saved = g->ini(g->ds_ini.game);
        EXPECT_EQ(saved.read_text("progress", "actor_current") == "iceman", bought);
    }
}

INSTANTIATE_TEST_SUITE_P(Gold, HeroBuyTest,
                         ::testing::Values(std::pair{300, true}, std::pair{100, false}));

TEST_F(ShopTest, TheHeroArrowsWrapBothWays)
{
    to_shop("", vk_h, screen_shop_hero);
    key(vk::left);
    steps(20);
    EXPECT_EQ(buy().name_id, g->ds_actor.name_list.back());
    key(vk::right);
    steps(20);
    EXPECT_EQ(buy().name_id, g->ds_actor.name_list.front());
    for (st_ui_hero* h : g->all<st_ui_hero>())
        EXPECT_EQ(h->name_id, g->ds_actor.name_list.front());
}

TEST_F(ShopTest, ASkillBringsItsLowerRanksOnce)
{
    sc_art_config(*g);
    g->ds_money.crystal.count = 1000;
    sc_buy_skill(*g, "damage_3");
    int damage = 0;
    for (const std::string& k : g->ds_art.unlock_list)
        damage += k.starts_with("damage_");
    EXPECT_EQ(damage, 3);
    EXPECT_TRUE(g->ds_art.owns("damage_2"));
}

} // namespace
} // namespace qx3
