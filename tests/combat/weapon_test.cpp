// Equipping: the unarmed record, the copied entry with half a reload, the boosts by weapon
// type, the hero's chosen gun and the level's chooser list, the pickup decision, the start
// weapon by mode and the arena's deal to its pickups.

#include "combat/bullet_laser.h"
#include "combat/obj_respawn.h"
#include "combat/weapon.h"
#include "tests/level/level_fixture.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using Keys = std::vector<std::string>;

// fighter gives the plain case, where equipping touches only the shooter. play gives the hero, for
// whom it also reaches the level's chooser list and the saved choice.
class WeaponTest : public test::LevelTest {
protected:
    // A fighter that is not the hero, its boosts neutral as the set-up leaves them.
    Entity& fighter()
    {
        auto& f = g->create<Entity>(100, 100);
        sc_param_damage(f, kind_creature);
        return f;
    }
    // The level room entered in a mode, the hero in it; the arena brings him in at its marker
    // a step after its start.
    actor& play(int mode)
    {
        // Hero and marker are placed in every mode and before the start, so that the mode alone
        // decides which of them counts.
        hero_at(400, 600);
        place(kind_of<obj_arena_respawn>(), 376, 576);
        start(mode);
        if (mode == mode_arena)
            steps(2);
        // hero() is dereferenced here, so in the arena the two steps above have to come first.
        return *hero();
    }
    // Reads the data file and not the game's memory, so it shows whether a choice was really
    // saved.
    std::string saved_current() const { return data().read_text("progress", "weapon_current"); }
};

TEST_F(WeaponTest, UnarmedCopiesTheDefaultRecord)
{
    start(mode_stage);
    Entity& f = fighter();
    // A real gun is equipped first so that the empty fields below prove they were overwritten and
    // were not just never filled.
    sc_weapon_param(f, "rocket_1");
    sc_weapon_param(f, unarmed);
    EXPECT_FALSE(f.armed);
    EXPECT_EQ(f.weapon, "");
    EXPECT_EQ(f.weapon_type, weapon_none);
    EXPECT_EQ(f.weapon_skin, "");
    EXPECT_EQ(f.weapon_bullet, "");
    EXPECT_EQ(f.weapon_object, no_kind);
    EXPECT_EQ(f.weapon_reload, 0);
    sc_weapon_param(f, "no_such_gun");
    EXPECT_FALSE(f.armed) << "a key the table lacks arms nobody";
}

// Halves are rounded to the even neighbour: railgun_2 reloads in 45 steps, so 22.5 becomes 22, and
// railgun_3 in 75, so 37.5 becomes 38. Rounding halves up would give 23 for the first.
TEST_F(WeaponTest, EquippingCopiesTheEntryAndStartsHalfAReloadIn)
{
    start(mode_stage);
    struct Case {
        const char* weapon;
        double ready; // the reload counter of a fresh weapon
    };
    // a half goes to the even neighbour; a beam's counter starts at -2
    for (auto [weapon, ready] : {Case{"blaster_1", 4},
                                 {"railgun_2", 22},
                                 {"railgun_3", 38},
                                 {"rocket_3", 60},
                                 {"laser_1", -2}}) {
        // A new fighter for each gun keeps the fields of the last one from passing for those of
        // this one.
        Entity& f = fighter();
        // The burst counter is set to a value other than 0 beforehand, since the check for a fresh
        // burst would otherwise prove nothing.
        f._weapon_number[0] = 3;
        sc_weapon_param(f, weapon);
        // The expected fields are read from the table, so retuning a gun does not break them. Only
        // the ready values above are written out and have to be changed along with a reload.
        const WeaponEntry& e = g->ds_weapon.entries.at(weapon);
        EXPECT_TRUE(f.armed) << weapon;
        EXPECT_EQ(f.weapon, weapon);
        EXPECT_DOUBLE_EQ(f._weapon_reload, ready) << weapon;
        EXPECT_EQ(f._weapon_number[0], 0) << weapon << ": a fresh burst";
        EXPECT_EQ(f.weapon_type, e._type) << weapon;
        EXPECT_EQ(f.weapon_bullet, e.bullet) << weapon;
        EXPECT_EQ(f.weapon_skin, e.skin) << weapon;
        EXPECT_EQ(f.weapon_reload, e.reload) << weapon;
        EXPECT_EQ(f.weapon_number, e.number) << weapon;
        EXPECT_DOUBLE_EQ(f.vizor_scale, e.vizor_scale) << weapon;
        EXPECT_EQ(f.weapon_rotate_add, e.rotate_add) << weapon;
    }
}

TEST_F(WeaponTest, BoostsCountForTheirWeaponTypeAndShotBoostsForEvery)
{
    start(mode_stage);
    // When the type matches, weapon and shot boosts are multiplied: reload 3 * 1.5 = 4.5 and
    // motion 4 * 0.5 = 2. When it does not, the weapon boosts count as 1 and the shot boosts
    // remain, so the rocket boost on blaster_1 leaves 1, 1.5 and 0.5. Damage has no shot boost
    // here.
    struct Case {
        int boost_type;
        const char* weapon;
        double damage, reload, motion;
    };
    // weapon boosts 2, 3, 4; shot boosts 1.5 on reload and 0.5 on turning
    for (const Case& c :
         {Case{weapon_blaster, "blaster_1", 2, 4.5, 2},
          Case{weapon_rocket, "blaster_1", 1, 1.5, 0.5}, Case{weapon_all, "bfg_1", 2, 4.5, 2},
          Case{weapon_all, "laser_2", 2, 4.5, 2}}) {
        Entity& f = fighter();
        // The raw boosts have to be set before equipping, because sc_weapon_param works out the
        // underscored ones from them.
        f.boost_weapon_type = c.boost_type;
        f.boost_weapon_damage = 2;
        f.boost_weapon_reload = 3;
        f.boost_weapon_motion = 4;
        f.boost_shoot_reload = 1.5;
        f.boost_shoot_motion = 0.5;
        sc_weapon_param(f, c.weapon);
        const TurnRate base = g->ds_weapon.entries.at(c.weapon).rotate_add;
        EXPECT_DOUBLE_EQ(f._boost_weapon_damage, c.damage) << c.weapon << " " << c.boost_type;
        EXPECT_DOUBLE_EQ(f._boost_weapon_reload, c.reload) << c.weapon << " " << c.boost_type;
        EXPECT_DOUBLE_EQ(f._boost_weapon_motion, c.motion) << c.weapon << " " << c.boost_type;
        EXPECT_DOUBLE_EQ(f.weapon_rotate_add[0], base[0] * c.motion) << c.weapon;
        EXPECT_DOUBLE_EQ(f.weapon_rotate_add[1], base[1] * c.motion) << c.weapon;
        // With a motion of 2 a second equip that built on the first would turn at four times the
        // base rate, not twice.
        sc_weapon_param(f, c.weapon);
        EXPECT_DOUBLE_EQ(f.weapon_rotate_add[0], base[0] * c.motion)
            << "equipping again starts from the entry, never from the last boost";
    }
}

TEST_F(WeaponTest, ABeamWeaponReplacesTheShootersBeam)
{
    start(mode_stage);
    Entity& f = fighter();
    Entity& other = fighter();
    // Two beams with different owners show that equipping removes by owner and does not clear the
    // level of beams. The owner is held as an id, so it is set from id() and not from a reference.
    auto& mine = g->create<obj_bullet_laser>(0, 0);
    mine.owner = f.id();
    auto& theirs = g->create<obj_bullet_laser>(0, 0);
    theirs.owner = other.id();
    // Collects the beams anew at each call, so it can be asked again after every change of weapon.
    const auto beams_of = [&](const Entity& owner) {
        std::vector<obj_bullet_laser*> out;
        for (obj_bullet_laser* b : g->all<obj_bullet_laser>())
            if (b->owner == owner.id())
                out.push_back(b);
        return out;
    };
    sc_weapon_param(f, "laser_1");
    EXPECT_FALSE(mine.alive()) << "the old beam goes, even for the same weapon";
    EXPECT_TRUE(theirs.alive());
    // Stops the test if there is no beam, because the next check takes front() of the list.
    ASSERT_EQ(beams_of(f).size(), 1u) << "and one new beam is made";
    EXPECT_FALSE(beams_of(f).front()->active) << "switched off until there is a target";
    sc_weapon_param(f, "rocket_1");
    EXPECT_TRUE(beams_of(f).empty()) << "no beam for a rocket";
}

TEST_F(WeaponTest, TheHeroMakesAnOwnedGunHisChoiceAndCanChooseEveryGunHeHeld)
{
    // The file must be written before next_run, which reads it. Only rocket_1 is listed, yet
    // blaster_1 will head the owned guns.
    write("qx3_data.ini", "[progress]\nweapon_list = list:rocket_1\nweapon_current = rocket_1\n");
    next_run();
    actor& h = play(mode_stage);
    EXPECT_EQ(h.weapon, "rocket_1") << "a stage starts with the chosen gun";
    EXPECT_EQ(g->weapon_list, (Keys{"blaster_1", "rocket_1"})) << "the owned guns";

    // The chooser list and the saved choice part ways here: a gun that is not owned joins the
    // first but leaves the second at rocket_1.
    sc_weapon_param(h, "bfg_3");
    EXPECT_EQ(h.weapon, "bfg_3") << "a gun he does not own is held for the level";
    EXPECT_EQ(g->weapon_list, (Keys{"blaster_1", "rocket_1", "bfg_3"}));
    EXPECT_EQ(g->ds_weapon.current, "rocket_1");
    EXPECT_EQ(saved_current(), "rocket_1") << "and is never his saved choice";

    // The owned blaster_1 becomes the choice, and the bfg_3 equipped after it must not displace
    // it. bfg_3 is in the list already, so equipping it a second time must not add it again.
    sc_weapon_param(h, "blaster_1");
    sc_weapon_param(h, "bfg_3");
    EXPECT_EQ(g->ds_weapon.current, "blaster_1");
    EXPECT_EQ(saved_current(), "blaster_1");
    EXPECT_EQ(g->weapon_list, (Keys{"blaster_1", "rocket_1", "bfg_3"})) << "each gun once";

    // railgun_1 is in neither list, so it would lengthen the chooser if the shooter were not
    // checked to be the hero.
    Entity& f = fighter();
    sc_weapon_param(f, "railgun_1");
    EXPECT_EQ(g->weapon_list.size(), 3u) << "only the hero's guns";
}

TEST_F(WeaponTest, WithoutALevelControllerNothingJoinsTheChooser)
{
    // The hero is created by hand in a room that has no level controller. He can still be given a
    // gun there, but the list has to stay empty.
    g->add_room(test::room("bare"));
    ASSERT_TRUE(g->enter_room("bare"));
    auto& h = g->create<actor>(100, 100);
    sc_weapon_param(h, "blaster_1");
    EXPECT_TRUE(g->weapon_list.empty());
}

TEST_F(WeaponTest, TheStartWeaponFollowsTheMode)
{
    // Each source holds a different gun: the saved choice bfg_1, the arena default rocket_2 and
    // the last intro's grenade_2. The gun held therefore tells which source was used, and a
    // speedrun, like an intro, uses none of them.
    write("qx3_data.ini", "[progress]\nweapon_list = list:bfg_1\nweapon_current = bfg_1\n");
    for (int mode : {mode_stage, mode_arena, mode_intro, mode_speedrun}) {
        next_run();
        // Set after next_run, because these fields belong to the game and a new game would not
        // have them.
        g->weapon_default = "rocket_2";
        // A new intro's hero starts unarmed: its controller forgets the last intro's gun.
        g->intro_weapon = "grenade_2";
        const std::string held = play(mode).weapon;
        const std::string expected = mode == mode_stage   ? "bfg_1"
                                     : mode == mode_arena ? "rocket_2"
                                                          : "";
        EXPECT_EQ(held, expected) << "mode " << mode;
    }
}

// The arena's gun is saved only because railgun_1 is on the owned list. The file starts with
// blaster_1 as the choice, so the value read back can only have come from the arena start.
TEST_F(WeaponTest, AnArenaStartWithAnOwnedGunMakesItTheChoiceOfTheNextStage)
{
    write("qx3_data.ini", "[progress]\nweapon_list = list:railgun_1\nweapon_current = "
                          "blaster_1\n");
    next_run();
    g->weapon_default = "railgun_1";
    play(mode_arena);
    EXPECT_EQ(saved_current(), "railgun_1");
    // A new game knows just what is in the file, so this shows that the choice outlasts the run.
    next_run();
    EXPECT_EQ(g->ds_weapon.current, "railgun_1");
}

TEST_F(WeaponTest, TheHeroSwitchesAsTheAutomaticSwitchSaysAndAlwaysWhenUnarmed)
{
    actor& h = play(mode_stage);
    struct Case {
        bool automatic, armed, switches;
    };
    // Only an armed hero with the automatic switch off passes a gun up. With nothing in hand he
    // takes it whatever the setting says.
    for (auto [automatic, armed, switches] : {Case{true, true, true},
                                              {false, true, false},
                                              {true, false, true},
                                              {false, false, true}}) {
        g->ds_setting.weapon_auto = automatic;
        sc_weapon_param(h, armed ? "blaster_1" : unarmed);
        // Reset after equipping, which may itself add to the list, and for each case, since
        // rocket_4 may be left over from the one before. Whatever is found below was therefore put
        // there by sc_weapon_decide.
        g->weapon_list = {"blaster_1"};
        EXPECT_EQ(sc_weapon_decide(h, "rocket_4"), switches) << automatic << armed;
        EXPECT_EQ(list_has(g->weapon_list, "rocket_4"), armed)
            << "passed up, it can still be chosen; taken, equipping adds it";
    }
}

TEST_F(WeaponTest, OtherFightersTakeABetterGunAlwaysAnEqualOneOftenAWorseOneRarely)
{
    start(mode_arena);
    struct Case {
        const char* held; // rank
        const char* offered;
        int low, high; // times taken in 1010 offers
    };
    // 1010 is ten times 101, so the odds give whole expected counts: 51 in 101 is 510 and 1 in 101
    // is 10. The bounds leave room for chance on both sides, while a better gun must be taken
    // every time.
    for (const Case& c : {Case{"railgun_1", "railgun_3", 1010, 1010}, // 3 < 4
                          Case{"railgun_1", "rocket_4", 440, 580},    // 3 = 3, 51 in 101
                          Case{"railgun_1", "rocket_1", 3, 20},       // 3 > 1, 1 in 101
                          Case{"blaster_1", "grenade_1", 1010, 1010}, // held rank 0
                          Case{"", "grenade_1", 1010, 1010}}) {       // none held yet
        Entity& f = fighter();
        sc_weapon_param(f, c.held);
        int taken = 0;
        // What is taken is not equipped here, so every offer is weighed against the same held gun.
        // If rocket_1 were equipped once taken, the later offers would be between equal ranks and
        // the count would go far past 20.
        for (int n = 0; n < 1010; ++n)
            taken += sc_weapon_decide(f, c.offered) ? 1 : 0;
        EXPECT_GE(taken, c.low) << c.held << " offered " << c.offered;
        EXPECT_LE(taken, c.high) << c.held << " offered " << c.offered;
    }
}

class ArenaDealTest : public WeaponTest {
protected:
    // The challenge's pickups: random ones and, at `fixed`, a fixed weapon's pickup.
    std::vector<Id> pickups(int count, int fixed = -1)
    {
        const Kind random = test::stand_in_kind("obj_item_weapon_random");
        // The fixed kind is made from the random one, so both are weapon pickups to the deal,
        // which has to tell them apart.
        const Kind fixed_kind = test::stand_in_kind("obj_item_weapon_drop", random);
        std::vector<Id> ids;
        // The default of -1 matches no n, so all pickups are then random ones.
        for (int n = 0; n < count; ++n)
            ids.push_back(g->create(n == fixed ? fixed_kind : random, 100.0 * n, 0).id());
        return ids;
    }
    void challenge(const Keys& weapon_item)
    {
        // The entry changed is the one that sc_challenge_name gives after first_challenge has run,
        // so the order matters. A name without an entry would throw.
        first_challenge(mode_arena);
        g->ds_challenge.entries.at(sc_challenge_name(*g)).weapon_item = weapon_item;
    }
};

TEST_F(ArenaDealTest, AListIsDealtInTurnByPlaceAmongAllWeaponPickups)
{
    start(mode_arena);
    challenge({"rocket_3", "bfg_1"});
    const std::vector<Id> ids = pickups(6, 2);
    const auto deal = sc_weapon_arena_deal(*g);
    ASSERT_EQ(deal.size(), 5u) << "the fixed weapon's pickup keeps its own";
    // The deal may start with either gun, so the expected list is built from what the first pickup
    // got.
    const std::string first = deal[0].second;
    const std::string second = first == "rocket_3" ? "bfg_1" : "rocket_3";
    // By place the guns run first, second, first, second, first, second. Place 2 is the fixed
    // pickup, whose turn is used up without a deal, so ids[3] gets the second gun. If it were not
    // counted, ids[3] would get the first.
    const std::vector<std::pair<Id, std::string>> expected{
        {ids[0], first}, {ids[1], second}, {ids[3], second}, {ids[4], first}, {ids[5], second}};
    EXPECT_EQ(deal, expected) << "the fixed pickup counts in the places";
}

// The word random is handed on as it stands and not turned into a gun by the deal. An empty list
// still gives each random pickup an entry, with an empty name, and ids[1], the fixed one, is left
// out both times.
TEST_F(ArenaDealTest, OneValueGoesToEveryRandomPickup)
{
    start(mode_arena);
    const std::vector<Id> ids = pickups(3, 1);
    challenge({"random"});
    EXPECT_EQ(sc_weapon_arena_deal(*g),
              (std::vector<std::pair<Id, std::string>>{{ids[0], "random"}, {ids[2], "random"}}));
    challenge({});
    EXPECT_EQ(sc_weapon_arena_deal(*g),
              (std::vector<std::pair<Id, std::string>>{{ids[0], ""}, {ids[2], ""}}))
        << "a challenge without pickup weapons";
}

} // namespace
} // namespace qx3
