// The weapon and bullet tables as the boot builds them: every gun merged with the unarmed
// defaults, in shop order, priced by its class, and the owned and chosen guns of the data file.

#include "core/game_config.h"
#include "core/weapon_table.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using Keys = std::vector<std::string>;

// Each test begins with the game that the BootTest constructor makes, on which no tables have been
// built yet. That is why start has to run before gun or any look at the tables.
class WeaponTableTest : public test::BootTest, public ::testing::Test {
protected:
    // An empty data_file writes nothing, so a file that an earlier start left in the folder would
    // be read again. The file has to be on disk before sc_game_config runs, because that call
    // reads it.
    void start(const std::string& data_file = "")
    {
        if (!data_file.empty())
            write("qx3_data.ini", data_file);
        sc_game_config(*g);
    }
    // An unknown key throws here instead of giving an empty entry. The reference points into the
    // game's own table, so it must not be kept across new_run.
    const WeaponEntry& gun(const std::string& key) { return g->ds_weapon.entries.at(key); }
};

TEST_F(WeaponTableTest, PlayerGunsComeFirstInShopOrderThenTheOthers)
{
    start();
    // The first 19 keys are the player's guns and the last 10 belong to bosses, launchers and
    // other enemies. A new player gun has to go among the first 19, and the 19 in the loop below
    // has to grow with it.
    const Keys order{"blaster_1",
                     "blaster_3",
                     "blaster_2",
                     "blaster_4",
                     "rocket_1",
                     "rocket_2",
                     "rocket_3",
                     "rocket_4",
                     "railgun_1",
                     "railgun_2",
                     "railgun_3",
                     "bfg_1",
                     "bfg_2",
                     "bfg_3",
                     "laser_1",
                     "laser_2",
                     "grenade_1",
                     "grenade_2",
                     "grenade_3",
                     "blaster_1_boss",
                     "blaster_1_launcher",
                     "rocket_1_enemy",
                     "rocket_1_boss",
                     "rocket_1_launcher",
                     "bfg_1_enemy",
                     "laser_1_boss",
                     "laser_2_boss",
                     "laser_1_launcher",
                     "grenade_1_boss"};
    const auto& t = g->ds_weapon;
    EXPECT_EQ(t.name_list, order);
    EXPECT_EQ(t.entries.size(), order.size()) << "`_default` is no entry";
    // The key at index 18, grenade_3, is the last that must be a player gun; index 19,
    // blaster_1_boss, is the first that must not be.
    for (size_t n = 0; n < order.size(); ++n)
        EXPECT_EQ(gun(order[n]).player, n < 19) << order[n];
    // There are fewer bullets than guns because guns may share one: laser_2_boss fires laser_1.
    EXPECT_EQ(g->ds_bullet.entries.size(), 24u);
    // find answers null for a missing bullet, so a wrong name is reported with its gun's key and
    // the loop goes on to the next.
    for (const std::string& key : order)
        EXPECT_NE(g->ds_bullet.find(gun(key).bullet), nullptr) << key << " fires a known bullet";
}

TEST_F(WeaponTableTest, EntriesTakeTheDefaultsTheyLeaveOut)
{
    start();
    const WeaponEntry& mg = gun("blaster_1");
    EXPECT_EQ(mg.name, "machine gun");
    EXPECT_EQ(mg.skin, "s_weapon_blaster_1");
    EXPECT_DOUBLE_EQ(mg.lenght, 64);
    EXPECT_DOUBLE_EQ(mg.vizor_distance, 192);
    EXPECT_DOUBLE_EQ(mg.vizor_scale, 16);
    EXPECT_TRUE(mg.vizor_wall);
    EXPECT_EQ(mg.rotate_angle, (std::array<double, 2>{30, 90}));
    // The second slot stays none for a gun that fires single shots, while blaster_2 below fills
    // both.
    EXPECT_EQ(mg.number, (std::array<int, 2>{1, none}));

    struct Case {
        const char* key;
        int type, reload, rank;
        std::array<int, 2> number;
        TurnRate turn;
        double vizor_scale;
    };
    // The rows are picked to differ from blaster_1 in at least one field, so a merge that let the
    // defaults win over a gun's own values would show. A laser has none as its reload, as it has
    // no pause between shots to count.
    for (const Case& c : {
             Case{"blaster_2", weapon_blaster, 60, 2, {22, 3}, turn_slow, 16},
             Case{"railgun_2", weapon_railgun, 45, 2, {1, none}, turn_fast, 2},
             Case{"railgun_3", weapon_railgun, 75, 4, {1, none}, turn_middle, 2},
             Case{"laser_1", weapon_laser, none, 1, {none, 0}, turn_fast, 16},
             Case{"grenade_3", weapon_grenade, 90, 2, {2, 15}, turn_middle, 16},
             Case{"laser_1_launcher", weapon_laser, none, 0, {none, 0}, turn_launcher, 16},
             Case{"grenade_1_boss", weapon_grenade, 90, 0, {2, 30}, turn_middle, 16},
         }) {
        const WeaponEntry& e = gun(c.key);
        EXPECT_EQ(e._type, c.type) << c.key;
        EXPECT_EQ(e.reload, c.reload) << c.key;
        EXPECT_EQ(e.rank, c.rank) << c.key;
        EXPECT_EQ(e.number, c.number) << c.key;
        EXPECT_EQ(e.rotate_add, c.turn) << c.key;
        EXPECT_DOUBLE_EQ(e.vizor_scale, c.vizor_scale) << c.key;
    }
    const WeaponEntry& mount = gun("laser_1_launcher");
    EXPECT_EQ(mount.name, "");
    EXPECT_EQ(mount.skin, "s_obj_launcher_laser");
    EXPECT_DOUBLE_EQ(mount.lenght, 144);
    EXPECT_FALSE(mount.vizor_wall);
    EXPECT_EQ(mount.rotate_angle, (std::array<double, 2>{10, 90}));
    EXPECT_EQ(gun("rocket_1_enemy").skin, "") << "held and fired, but not drawn";
    EXPECT_EQ(gun("laser_2_boss").bullet, "laser_1");
    // The unarmed record is kept beside the entries and not among them, so it is reached through
    // _default and not through gun.
    EXPECT_EQ(g->ds_weapon._default._type, weapon_none) << "the unarmed record";
    EXPECT_EQ(g->ds_weapon._default.bullet, "");
}

TEST_F(WeaponTableTest, PricesFollowTheClasses)
{
    start();
    struct Case {
        const char* key;
        int cost;
    };
    // Cost does not follow rank: blaster_2 and railgun_2 are both of rank 2 but cost 500 and 1000.
    // A boss gun is priced too, like the player's gun of its class, though it is no player gun.
    // Naming Case in the first row fixes the type of the list, so the other rows can be bare
    // braces.
    for (auto [key, cost] : {Case{"blaster_1", 250},
                             {"blaster_2", 500},
                             {"rocket_4", 1000},
                             {"railgun_2", 1000},
                             {"railgun_3", 5000},
                             {"bfg_3", 5000},
                             {"grenade_3", 500},
                             {"blaster_1_boss", 250}}) {
        EXPECT_EQ(gun(key).cost, cost) << key;
        EXPECT_EQ(gun(key).cost_type, money_gold) << key;
    }
}

TEST_F(WeaponTableTest, BulletsCarryTheirObjectDamageRadiusAndSounds)
{
    start();
    struct Case {
        const char* key;
        const char* object;
        double damage, radius;
        Keys sound;
    };
    // A radius of 0 marks a bullet that hurts only what it hits. Sounds are compared as whole
    // lists, so their order counts as well as their names.
    for (const Case& c : {
             Case{"blaster_1",
                  "obj_bullet_blaster",
                  8,
                  0,
                  {"snd_bullet_1", "snd_bullet_2", "snd_bullet_3"}},
             Case{"rocket_1_boss", "obj_bullet_rocket_3", 50, 240, {"snd_rocket_1"}},
             Case{"railgun_3", "obj_bullet_railgun", 180, 180, {"snd_railgun_2"}},
             Case{"laser_2", "obj_bullet_laser", 1.5, 0, {"snd_laser_1"}},
             Case{"grenade_1", "obj_bullet_grenade", 50, 144, {"snd_toy_1", "snd_toy_2"}},
             Case{"grenade_1_boss", "obj_bullet_grenade_1_boss", 50, 144, {"snd_toy_3_boss"}},
         }) {
        const BulletEntry* b = g->ds_bullet.find(c.key);
        // This has to be an ASSERT, since the lines below read through b and a null would crash
        // the whole run.
        ASSERT_NE(b, nullptr) << c.key;
        EXPECT_EQ(b->object, c.object) << c.key;
        EXPECT_DOUBLE_EQ(b->damage, c.damage) << c.key;
        EXPECT_DOUBLE_EQ(b->damage_distance, c.radius) << c.key;
        EXPECT_EQ(b->sound, c.sound) << c.key;
    }
}

TEST_F(WeaponTableTest, OwnedAndChosenGunsComeFromTheDataFile)
{
    struct Case {
        std::string list, current;
        Keys owned;
        std::string chosen;
    };
    // blaster_1 is owned whatever the file says and stands first. In the second row the unknown
    // gun is dropped and the repeated rocket_1 is kept once, which leaves three guns. The last two
    // rows choose a gun that is not owned and one that does not exist, and both fall back to
    // blaster_1.
    for (const Case& c : {
             Case{"", "", {"blaster_1"}, "blaster_1"},
             Case{"list:rocket_1,no_such_gun,rocket_1,bfg_3",
                  "bfg_3",
                  {"blaster_1", "rocket_1", "bfg_3"},
                  "bfg_3"},
             Case{"list:rocket_1", "bfg_3", {"blaster_1", "rocket_1"}, "blaster_1"},
             Case{"list:rocket_1", "no_such_gun", {"blaster_1", "rocket_1"}, "blaster_1"},
         }) {
        // A fresh game keeps one row's guns from reaching the next. The folder is the same, but
        // start overwrites the file in it.
        new_run();
        // The first row writes both keys with nothing after the equals sign, so it tests blank
        // values and not a missing file.
        start("[progress]\nweapon_list = " + c.list + "\nweapon_current = " + c.current + "\n");
        EXPECT_EQ(g->ds_weapon.unlock_list, c.owned) << c.list;
        EXPECT_EQ(g->ds_weapon.current, c.chosen) << c.list << " / " << c.current;
    }
}

} // namespace
} // namespace qx3
