// Skills on the hero: passive arts, the active skills run from the skill button, the speed
// skill's rescaled movement, the stage's rolled and kept slots and the free respawns.

#include "combat/skills.h"
#include "core/art_table.h"
#include "core/list_text.h"
#include "core/stage_progress.h"
#include "engine/ini_file.h"
#include "level/stage_start.h"
#include "screens/start_screen.h"
#include "tests/level/level_fixture.h"
#include "ui/control_skill.h"

#include <cmath>
#include <functional>
#include <set>

namespace qx3 {
namespace {

using Slots = std::vector<std::string>;

// A test calls play() with its two slots, then reads the hero or works the skill button with
// press() and run_out(). To play again within one test, next_run() is followed by a new hero_at().
class Skills : public test::LevelTest {
protected:
    Skills() { hero_at(300, floor_y - 24); }
    // A stage level started on these slots: a step later the hero has taken them.
    void play(const Slots& slots = {"empty", "empty"})
    {
        start(mode_stage);
        g->kill_max = 1000; // a goal still to meet, so the level does not end on its own
        // start() itself reads or rolls slots for the stage, so the test's own have to be put in
        // after it, and before sc_start sets the level going.
        g->ds_art.slot_list = slots;
        sc_start(*g);
        steps(1);
    }
    control_skill& button() { return *g->first<control_skill>(); }
    void press()
    {
        // The key is held for exactly one step, so that one press is seen.
        g->input.key_down(vk::control);
        steps(1);
        g->input.key_up(vk::control);
    }
    // Steps until the running skill has ended.
    void run_out()
    {
        for (int n = 0; n < 1000 && button().skill_active; ++n)
            steps(1);
    }
};

TEST_F(Skills, ThePassiveArtsAndAbilitiesOfTheSlotsActOnTheHero)
{
    struct Case {
        Slots slots;
        std::function<double(const actor&)> read;
        double expected;
        const char* what;
    };
    const Case cases[] = {
        {{"damage_1", "empty"}, [](const actor& h) { return h.damage_power; }, 1.15, "damage"},
        {{"shoot_3", "empty"},
         [](const actor& h) { return h._boost_weapon_reload; },
         1.3,
         "reload"},
        {{"shoot_3", "empty"}, [](const actor& h) { return h._boost_weapon_motion; }, 1.3, "turn"},
        {{"health_2", "empty"}, [](const actor& h) { return h.health_regen; }, 0.05, "regen"},
        {{"shield_1", "empty"}, [](const actor& h) { return h._shield; }, 50, "shield"},
        {{"rocket", "empty"}, [](const actor& h) { return h.boost_weapon_damage; }, 1.25, "gun"},
        {{"jetpack_1", "jetpack_2"},
         [](const actor& h) { return h.ds_jetpack.charge_def; },
         360,
         "small pack first"},
        {{"jetpack_2", "jetpack_1"},
         [](const actor& h) { return h.ds_jetpack.charge_def; },
         360,
         "big pack first"},
        {{"double_jump", "empty"},
         [](const actor& h) { return h.skill_double_jump ? 1.0 : 0.0; },
         1,
         "double jump"},
    };
    for (const Case& c : cases) {
        play(c.slots);
        ASSERT_NE(hero(), nullptr);
        EXPECT_NEAR(c.read(*hero()), c.expected, 1e-9) << c.what;
        // A new run and a new hero for the next row, so that the effects of one row's arts cannot
        // add to the next.
        next_run();
        hero_at(300, floor_y - 24);
    }
}

TEST_F(Skills, QuadDamageMultipliesTheDamagePowerWhileItRuns)
{
    play({"damage_1", "quad_damage"});
    EXPECT_DOUBLE_EQ(hero()->damage_power, 1.15);
    EXPECT_EQ(button().skill_name, "quad_damage");
    press();
    // 1.15 * 4: the skill multiplies what the passive art has already given, and its stop brings
    // 1.15 back.
    EXPECT_DOUBLE_EQ(hero()->damage_power, 4.6);
    EXPECT_EQ(heard("snd_skill_1"), 1);
    run_out();
    EXPECT_DOUBLE_EQ(hero()->damage_power, 1.15);
}

TEST_F(Skills, BoostSpeedSpeedsUpTheShotsAndTheMovementThenPutsThemBack)
{
    play({"shoot_3", "boost_speed"});
    const actor before = *hero();
    press();
    // 1.3 from shoot_3 times 1.5. Speeds grow by 1.2, while gravity, a speed gained per step,
    // grows by 1.2 squared, 1.44, so that a jump keeps its height in less time.
    EXPECT_NEAR(hero()->_boost_weapon_reload, 1.95, 1e-9);
    EXPECT_NEAR(hero()->hspeed_max, before.hspeed_max * 1.2, 1e-9);
    EXPECT_NEAR(hero()->gravity_air, before.gravity_air * 1.44, 1e-9);
    run_out();
    EXPECT_NEAR(hero()->_boost_weapon_reload, 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(hero()->hspeed_max, before.hspeed_max);
    EXPECT_DOUBLE_EQ(hero()->gravity_air, before.gravity_air);
    // Whole step counts cannot simply be scaled back: 3 shortened by 1.2 is rounded to 2, and 2 *
    // 1.2 rounds to 2 again, not 3. The end has to give the exact old value.
    EXPECT_EQ(hero()->keep_jump, before.keep_jump);
}

TEST_F(Skills, TimeRunningFasterShortensTheHoldsAndRaisesTheBrakes)
{
    play();
    actor& h = *hero();
    h.keep_jump = 8;
    h.keep_wall_jump = 3;
    h.h_brake_air = 0.9;
    h.hspeed_walk = 5;
    sc_art_speed_add(h, 1.2);
    // 8 / 1.2 = 6.67 is rounded to 7, and 3 / 1.2 = 2.5 goes to 2. The brake behaves as a factor
    // per step, so it is raised to the power 1.2: five steps of the new factor slow him as much as
    // six of the old.
    EXPECT_EQ(h.keep_jump, 7);
    EXPECT_EQ(h.keep_wall_jump, 2) << "a half goes to the even neighbour";
    EXPECT_NEAR(h.h_brake_air, std::pow(0.9, 1.2), 1e-12);
    EXPECT_NEAR(h.hspeed_walk, 6, 1e-12);
}

TEST_F(Skills, ASkillTakenWhileBoostSpeedRunsReadiesTheButtonAndLeavesTheSpeedUp)
{
    play({"empty", "boost_speed"});
    const double walk = hero()->hspeed_walk;
    press();
    steps(10);
    // Taking a skill cuts off the running one at once: the button is charged and inactive but
    // keeps its name. The speed-up is not taken back, and the 600 steps show that no later stop
    // does so.
    sc_art_select(*hero(), "quad_damage");
    control_skill& b = button();
    EXPECT_FALSE(b.skill_active);
    EXPECT_EQ(b._skill_reload, b.skill_reload);
    EXPECT_EQ(b.skill_name, "boost_speed");
    steps(600);
    EXPECT_NEAR(hero()->hspeed_walk, walk * 1.2, 1e-9) << "cut off without its end";
}

// The skill's stop comes after its hero was replaced: the new hero keeps his own values.
TEST_F(Skills, AHeroWhoCameBackMidSkillKeepsHisValuesAtItsStop)
{
    for (const char* skill : {"quad_damage", "boost_speed"}) {
        play({"empty", skill});
        press();
        // The button goes on running the skill without the hero it began on. If its stop undid the
        // boost on whoever is there, the new hero's damage power would fall from 1.15 to a quarter
        // of that.
        g->destroy(*hero());
        actor& back = g->create<actor>(300, floor_y - 24);
        sc_art_select(back, "damage_1");
        sc_art_select(back, "shoot_3");
        const actor own = back;
        run_out();
        EXPECT_DOUBLE_EQ(back.damage_power, own.damage_power) << skill;
        EXPECT_DOUBLE_EQ(back.boost_shoot_reload, own.boost_shoot_reload) << skill;
        EXPECT_DOUBLE_EQ(back.hspeed_max, own.hspeed_max) << skill;
        next_run();
        hero_at(300, floor_y - 24);
    }
}

TEST_F(Skills, TheSawIsInstantAndChargesAgainInFourSeconds)
{
    play({"empty", "saw_1"});
    press();
    control_skill& b = button();
    EXPECT_FALSE(b.skill_active);
    EXPECT_EQ(b._skill_reload, 0);
    EXPECT_EQ(g->all(kinds::find("particle_art_saw")).size(), 1u) << "its ring at the hero";
    EXPECT_EQ(g->ds_art.saw_select, "saw_1");
    int steps_to_charge = 0;
    while (b._skill_reload < b.skill_reload && steps_to_charge < 1000) {
        steps(1);
        ++steps_to_charge;
    }
    EXPECT_EQ(steps_to_charge, 240);
}

TEST_F(Skills, BuyingARankAlsoOwnsTheLowerRanksOnceAndKeepsThem)
{
    IniFile f = g->ini(g->ds_ini.game);
    sc_buy_skill(*g, "damage_3", f);
    // The file must be closed before the next run, which has to find the bought ranks in it.
    ASSERT_TRUE(f.close());
    const auto& owned = g->ds_art.unlock_list;
    EXPECT_EQ(std::ranges::count(owned, "damage_1"), 1);
    EXPECT_EQ(std::ranges::count(owned, "damage_2"), 1);
    EXPECT_EQ(std::ranges::count(owned, "damage_3"), 1);
    next_run();
    EXPECT_TRUE(g->ds_art.owns("damage_2")) << "the next run owns them";
}

TEST_F(Skills, FreeRespawnsStepTheSlotDownToEmpty)
{
    g->ds_art.slot_list = {"damage_1", "respawn_2"};
    g->ds_respawn.free = 2;
    // Each call spends one free respawn and lowers the rank: respawn_2 becomes respawn_1, then
    // empty, and the other slot is left alone.
    sc_art_free_respawn(*g);
    EXPECT_EQ(g->ds_art.slot_list, (Slots{"damage_1", "respawn_1"}));
    sc_art_free_respawn(*g);
    EXPECT_EQ(g->ds_art.slot_list, (Slots{"damage_1", "empty"}));
    EXPECT_EQ(g->ds_respawn.free, 0);
}

TEST_F(Skills, AStageHeroComesBackOnHisFreeRespawnsUntilTheyAreSpent)
{
    play({"respawn_2", "empty"});
    EXPECT_EQ(g->ds_respawn.free, 2);
    RespawnRecord& r = g->ds_respawn;
    // The point is set by hand, so that the return does not depend on the hero having stood long
    // enough on the floor to record one.
    r.respawn = true;
    r.x = 300;
    r.y = floor_y - 24;
    kill_hero();
    steps(g->ds_respawn.crash_timer + 2);
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(g->ds_art.slot_list[0], "respawn_1");
    EXPECT_EQ(g->ds_respawn.free, 1) << "the new hero took the lower rank";
}

// Many seeded rolls, as a player owning these arts would see them over his stage levels.
std::vector<Slots> rolls(Game& g, int n)
{
    std::vector<Slots> out;
    for (int i = 0; i < n; ++i) {
        // Each roll replaces the game's slot list, so the result is copied out at once; the last
        // roll stays in the game.
        sc_art_slot_list(g);
        out.push_back(g.ds_art.slot_list);
    }
    return out;
}

TEST_F(Skills, TheSecondSlotNeverRepeatsTheFirstsClassAndType)
{
    // Not stage 1, which offers arts of its own besides the owned ones.
    g->ds_stage.current = 2;
    g->ds_art.unlock_list = {"empty", "damage_1", "damage_2", "shoot_1", "jetpack_1"};
    bool damage_with_rate = false;
    for (const Slots& s : rolls(*g, 2000)) {
        ASSERT_EQ(s.size(), 2u);
        const ArtEntry& a = g->ds_art.entries.at(s[0]);
        const ArtEntry& b = g->ds_art.entries.at(s[1]);
        // The same class is allowed when the types differ. Two empty slots match as well and are
        // exempt below, as empty may fill both.
        const bool repeat = a.art_class == b.art_class && a._type == b._type;
        EXPECT_FALSE(repeat && a.art_class != art_empty) << s[0] << " " << s[1];
        damage_with_rate |= std::ranges::count(s, "damage_1") && std::ranges::count(s, "shoot_1");
    }
    EXPECT_TRUE(damage_with_rate) << "damage_1 bars damage_2, not shoot_1";
}

TEST_F(Skills, TheFirstStageOffersItsOwnSetToThePlayerWhoOwnsLittle)
{
    g->ds_stage.current = 1;
    std::set<std::string> seen;
    for (const Slots& s : rolls(*g, 3000))
        seen.insert(s.begin(), s.end());
    for (const std::string& art : g->ds_stage.find(1)->art)
        EXPECT_TRUE(seen.contains(art)) << art;
}

// A kept list of slots from the data file, as an older game or a hand edit may leave it.
TEST_F(Skills, KeptSlotsAreReadAsTwoKnownArts)
{
    struct Case {
        Slots stored, loaded;
    };
    // An unknown name becomes empty in its place, a short list is filled up with empty, and a long
    // one is cut to its first two, so an unknown name further on does not matter.
    const Case cases[] = {
        {{"damage_1", "gone_art"}, {"damage_1", "empty"}},
        {{"shoot_1"}, {"shoot_1", "empty"}},
        {{"damage_1", "shoot_1", "saw_1", "cheat", "jetpack_1"}, {"damage_1", "shoot_1"}},
    };
    for (const Case& c : cases) {
        // Written before start(), which reads the kept list. The negative timer checked below
        // means that no roll is scheduled.
        g->ini(g->ds_ini.game)
            .write_text(sc_stage_section(g->ds_stage.current), "art_slot_list",
                        sc_list_write(c.stored));
        start(mode_stage);
        EXPECT_EQ(g->ds_art.slot_list, c.loaded);
        auto* screen = g->first<st_ui_start>();
        ASSERT_NE(screen, nullptr);
        EXPECT_LT(screen->timer[timer_roll_start], 0) << "kept slots show without a roll";
    }
}

TEST_F(Skills, SlotsAreRolledOnceKeptByPlayAndForgottenByTheFinish)
{
    start(mode_stage);
    const Slots rolled = g->ds_art.slot_list;
    ASSERT_EQ(rolled.size(), 2u);
    const st_ui_start& screen = *g->first<st_ui_start>();
    EXPECT_EQ(screen.timer[timer_roll_start], 1) << "new slots roll";
    // One step for the timer to run out, slot_timer steps of rolling and one more to settle.
    steps(1 + screen.slot_timer + 1);
    ASSERT_FALSE(screen.slot_anim);
    for (std::size_t i = 0; i < rolled.size(); ++i)
        EXPECT_EQ(*screen.shown_art(*g, i), rolled[i])
            << "the roll stops on the stage's slot " << i;
    sc_start(*g);
    start(mode_stage);
    EXPECT_EQ(g->ds_art.slot_list, rolled) << "a restart shows the same slots";
    // Clearing drops both the list in memory and its key in the data file; a key left behind would
    // bring the old slots back at the next start.
    sc_art_slot(*g, cmd_clear);
    EXPECT_TRUE(g->ds_art.slot_list.empty());
    EXPECT_FALSE(
        g->ini(g->ds_ini.game).has(sc_stage_section(g->ds_stage.current), "art_slot_list"));
}

} // namespace
} // namespace qx3
