// Pickups taken, used up and grown back; coins flying to the hero; the drops of a death.

#include "combat/boss.h"
#include "combat/obj_item.h"
#include "combat/obj_meat.h"
#include "combat/pickups.h"
#include "combat/weapon.h"
#include "core/cost_table.h"
#include "core/weapon_table.h"
#include "presentation/particle_numeric.h"
#include "tests/world/level.h"
#include "world/obj_wall_zone.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3::test {
namespace {

struct Pickups : Level {
    Pickups()
    {
        wall(0, 600, 1280, 48);
        sc_cost_config(*g);
        sc_weapon_config(*g);
    }
    template <class T> T& item(double x, double y, bool respawn = false)
    {
        auto& it = g->create<T>(x, y);
        it.respawn = respawn;
        // A static pickup hangs where it is put; a test that needs it loose clears the flag before
        // the first step.
        it._static = true;
        return it;
    }
};

TEST(Pickups, AHeroAtFullHealthLeavesAMedkitAndTakesItHurt)
{
    Pickups f;
    actor& hero = f.hero(400, 560);
    auto& medkit = f.item<obj_item_health>(400, 560);
    f.steps(3);
    ASSERT_TRUE(medkit.alive());
    EXPECT_TRUE(medkit.active);
    // Five short of full: the medkit has to bring him to the maximum exactly, and with respawn off
    // it then leaves the room.
    hero._health = hero.health_max - 5;
    f.steps(3);
    EXPECT_DOUBLE_EQ(hero._health, hero.health_max);
    EXPECT_TRUE(f.g->all<obj_item_health>().empty());
}

TEST(Pickups, ARespawnMedkitIsAGhostThenGrowsBackHeldByThePause)
{
    Pickups f;
    actor& hero = f.hero(400, 560);
    hero._health = 1;
    auto& medkit = f.item<obj_item_health>(400, 560, true);
    // With respawn on, a taken pickup stays in the room inactive, so the reference stays good for
    // the rest of the test.
    f.steps(2);
    ASSERT_FALSE(medkit.active);
    hero.x = 1000; // out of its reach, so it is not taken again at once
    sc_pause(*f.g, true);
    f.steps(100);
    EXPECT_FALSE(medkit.active);
    EXPECT_LE(medkit._reload, 1);
    sc_pause(*f.g, false);
    int waited = 0;
    // The cap ends the loop for a pickup that does not grow back, and a count of 1000 then fails
    // the range of 659 to 663 below.
    while (!medkit.active && waited < 1000) {
        f.steps(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 661, 2);
    EXPECT_EQ(medkit.target_self, target_item);
}

TEST(Pickups, WithoutTheAutomaticSwitchAnArmedHeroUsesUpAGunPickup)
{
    Pickups f;
    f.g->ds_setting.weapon_auto = false;
    actor& hero = f.hero(400, 560);
    sc_weapon_param(hero, "blaster_1");
    f.item<obj_item_rocket_1>(400, 560);
    f.steps(3);
    EXPECT_EQ(hero.weapon, "blaster_1");
    EXPECT_TRUE(f.g->all<obj_item_rocket_1>().empty());
}

TEST(Pickups, ACoinRestsThenFliesToTheHero)
{
    Pickups f;
    actor& hero = f.hero(400, 560);
    hero.item_collision[item_money] = false; // to watch it fly, not take it
    auto& coin = f.item<obj_item_gold>(460, 560);
    int rested = 0;
    while (!coin.pursuit && rested < 400) {
        f.steps(1);
        ++rested;
    }
    // Hero and coin are 60 px apart from the start, so the 149 steps are the coin's rest and not a
    // wait for him to come near.
    EXPECT_EQ(rested, 149);
}

TEST(Pickups, AfterTheWinACoinFliesToTheHeroFromAnywhere)
{
    Pickups f;
    f.hero(100, 560);
    auto& coin = f.item<obj_item_gold>(1200, 100);
    // The coin lies about 1192 px from the hero, beyond the 640 set here. The 200 steps outlast
    // its rest of 149, so it is the distance that holds it until the win.
    coin.pursuit_distance = 640;
    f.steps(200);
    EXPECT_FALSE(coin.pursuit);
    f.g->win = true;
    f.steps(40);
    EXPECT_TRUE(coin.pursuit);
}

TEST(Pickups, ACoinInFlightFallsAwayWhenTheHeroDies)
{
    Pickups f;
    actor& hero = f.hero(100, 560);
    hero.item_collision[item_money] = false;
    auto& coin = f.item<obj_item_gold>(500, 300);
    // Past the 149 steps of rest, so the coin is already in flight when the hero goes.
    f.steps(160);
    ASSERT_TRUE(coin.pursuit);
    f.g->destroy(hero);
    f.steps(30);
    EXPECT_EQ(coin._status, status_free);
    EXPECT_GT(coin.vspeed, 0);
}

TEST(Pickups, TakenMoneyCountsAndTheFinishBanksWhatLies)
{
    Pickups f;
    const int before = sc_money_get(*f.g, money_gold);
    f.hero(400, 560);
    auto& near = f.item<obj_item_gold>(400, 560);
    near.item_count = 3;
    auto& far = f.item<obj_item_gold>(1200, 100);
    far.item_count = 4;
    f.steps(3);
    EXPECT_EQ(sc_money_get(*f.g, money_gold), before + 3);
    // Taking gave 3 and banking adds the 4 of the coin still lying, 7 in all, and earn counts
    // both. A second bank must add nothing, or the same coin would be paid twice.
    sc_money_bank(*f.g);
    EXPECT_EQ(sc_money_get(*f.g, money_gold), before + 7);
    EXPECT_EQ(f.g->ds_money.gold.earn, 7);
    sc_money_bank(*f.g);
    EXPECT_EQ(sc_money_get(*f.g, money_gold), before + 7);
}

TEST(Pickups, OnlyATakenCoinShowsItsMoneyNumber)
{
    Pickups f;
    f.hero(400, 560);
    auto& taken = f.item<obj_item_crystal>(400, 560);
    taken.item_count = 5;
    auto& lying = f.item<obj_item_gold>(1200, 100);
    f.steps(3);
    const auto numbers = f.g->all<particle_numeric>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_DOUBLE_EQ(numbers[0]->count, 5);
    sc_money_bank(*f.g);
    f.g->destroy(lying); // as the room ends
    f.steps(1);
    EXPECT_EQ(f.g->count(kind_of<particle_numeric>()), 1) << "a banked coin shows none";
}

TEST(Pickups, AWakeZoneKeepsALoosePickupAwakeButNotAStaticOne)
{
    Pickups f;
    auto& fixed = f.item<obj_item_health>(300, 500);
    auto& loose = f.item<obj_item_health>(400, 560);
    loose._static = false;
    fixed._dinamic_zone = false;
    auto& zone = f.g->create<obj_wall_zone>(350, 540);
    zone.xscale = 6;
    zone.yscale = 3;
    zone._active = true;
    f.g->moved(zone);
    f.steps(30);
    EXPECT_FALSE(fixed._dinamic_zone) << "hanging where placed, it looks for no moving wall";
    // A full counter means awake; with the zone gone it runs down to 0 within 30 steps.
    EXPECT_EQ(loose._collision_sleep, loose.collision_sleep) << "kept awake";
    f.g->destroy(zone);
    f.steps(30);
    EXPECT_EQ(loose._collision_sleep, 0) << "asleep once the zone is gone";
}

TEST(Pickups, AStageOneEnemyLeavesACrystalOfOneInAQuarterElseGoldOfOneToFour)
{
    Pickups f;
    f.g->level = 1;
    Entity& enemy = f.loose(640, 300);
    constexpr int kills = 600;
    int crystals = 0;
    for (int n = 0; n < kills; ++n) {
        sc_drop_money(enemy);
        // A crystal is also an obj_item_gold, so the crystals are counted and destroyed first and
        // the gold loop checks gold alone. Clearing both after each kill keeps a coin from being
        // counted twice.
        for (obj_item_crystal* c : f.g->all<obj_item_crystal>()) {
            EXPECT_EQ(c->item_count, 1);
            ++crystals;
            f.g->destroy(*c);
        }
        for (obj_item_gold* c : f.g->all<obj_item_gold>()) {
            EXPECT_GE(c->item_count, 1);
            EXPECT_LE(c->item_count, 4);
            f.g->destroy(*c);
        }
        f.steps(1);
    }
    // 26 chances in 101 are about 0.257, or some 154 crystals in 600 kills; the tolerance of 0.05
    // allows 30 more or fewer.
    EXPECT_NEAR(crystals / double(kills), 26.0 / 101, 0.05);
}

TEST(Pickups, AStageTenBossLeavesTwelveGoldAndSixCrystals)
{
    Pickups f;
    f.g->level = 10;
    Entity& boss = f.g->create<boss_ground>(640, 300);
    sc_drop_money(boss);
    const auto crystals = f.g->all<obj_item_crystal>();
    ASSERT_EQ(crystals.size(), 6u);
    for (obj_item_crystal* c : crystals) {
        EXPECT_GE(c->item_count, 6);
        EXPECT_LE(c->item_count, 17);
    }
    // Asking for gold finds the crystals too: 12 and 6 make 18. The loop below skips them, as
    // their amounts have a lower range.
    EXPECT_EQ(f.g->all<obj_item_gold>().size(), 18u);
    for (obj_item_gold* c : f.g->all<obj_item_gold>())
        if (!c->is<obj_item_crystal>()) {
            EXPECT_GE(c->item_count, 11);
            EXPECT_LE(c->item_count, 34);
        }
}

TEST(Pickups, TheKillDropStopsAtEightMedkitsAndTheMeatAtSixteenChunks)
{
    Pickups f;
    f.g->kill_drop_item = "health";
    f.g->kill_drop_chance = 100;
    f.g->kill_drop_max = 3;
    Entity& enemy = f.loose(640, 300);
    for (int n = 0; n < 8; ++n)
        f.item<obj_item_health>(100 + n * 60, 560);
    for (int n = 0; n < 20; ++n)
        sc_kill_drop(enemy);
    // Eight medkits lie already, so even a chance of 100 over 20 kills adds none, and no shield
    // comes in their place.
    EXPECT_EQ(f.g->count(kind_of<obj_item_health>()), 8);
    EXPECT_EQ(f.g->count(kind_of<obj_item_shield>()), 0);

    // A death leaves three chunks, and the limit is looked at before they drop. Five deaths make
    // 15, still under 16, so the sixth goes ahead and ends at 18; the seventh leaves nothing.
    for (int n = 0; n < 6; ++n)
        sc_drop_meat(enemy);
    EXPECT_EQ(f.g->count(kind_of<obj_meat>()), 18); // the sixth death found 15 lying
    sc_drop_meat(enemy);
    EXPECT_EQ(f.g->count(kind_of<obj_meat>()), 18);
}

TEST(Pickups, ARandomWeaponPickupSettlesOrGoesWithoutAWeapon)
{
    Pickups f;
    auto& chosen = f.item<obj_item_weapon_random>(300, 560);
    auto& emptied = f.item<obj_item_weapon_random>(600, 560);
    sc_item_name_set(emptied, "");
    // The id is kept because the reference may be dead after the step; looking it up then gives
    // null.
    const Id gone = emptied.id();
    f.steps(1);
    EXPECT_EQ(f.g->find(gone), nullptr);
    ASSERT_TRUE(chosen.alive());
    const WeaponEntry* w = f.g->ds_weapon.find(chosen.item_name);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->player);
}

} // namespace
} // namespace qx3::test
