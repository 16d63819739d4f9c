// The configuration tables as the boot builds them: heroes, prices, challenges and stages.

#include "core/actor_table.h"
#include "core/challenge_table.h"
#include "core/cost_table.h"
#include "core/stage_table.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using Keys = std::vector<std::string>;

// Every test gets its own game with all four tables built, so changing a field such as current in
// one test can't reach another. The game is a member initialiser and thus exists before SetUp
// runs.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sc_cost_config(*g);
        sc_actor_config(*g);
        sc_challenge_config(*g);
        sc_stage_config(*g);
    }
    std::unique_ptr<Game> g = test::fresh_game();
};

TEST_F(TablesTest, HeroesStandInTheirOrderAndANewPlayerOwnsTheFirstTwo)
{
    const auto& t = g->ds_actor;
    // The length must be asserted first, because the next check steps three places past begin,
    // which is undefined on a shorter list.
    ASSERT_EQ(t.name_list.size(), 28u);
    EXPECT_EQ((Keys{t.name_list.begin(), t.name_list.begin() + 3}),
              (Keys{"korvel_qx1", "miss_vok_qx1", "iceman"}));
    EXPECT_EQ(t.name_list.back(), "hunter_girl");
    EXPECT_EQ(t.unlock_list, (Keys{"korvel_qx1", "miss_vok_qx1"}));
    // The order list and the entries are separate containers; a name in the list without an entry
    // would make a lookup by that name come back empty.
    for (const auto& key : t.name_list)
        EXPECT_TRUE(t.has(key)) << key;
}

TEST_F(TablesTest, HeroPricesComeFromTheirClasses)
{
    struct Case {
        const char* key;
        int cost;
    };
    for (auto [key, cost] : {Case{"korvel_qx1", 250},
                             {"iceman", 250},
                             {"ninja", 500},
                             {"thug", 500},
                             {"ghost", 1000},
                             {"witch", 1000},
                             {"hunter_girl", 500}}) {
        const ActorEntry* e = g->ds_actor.find(key);
        // A fatal check, since e is dereferenced next. It ends the whole test, so later keys stay
        // unchecked once one is missing.
        ASSERT_NE(e, nullptr) << key;
        EXPECT_EQ(e->cost, cost) << key;
        EXPECT_EQ(e->cost_type, money_gold) << key;
    }
    int ghosts = 0;
    // The comparison adds 0 or 1, which counts the heroes whose price class is cfg3 over the whole
    // table and not just the sample above.
    for (const auto& [key, e] : g->ds_actor.entries)
        ghosts += e.cost_cfg == "cfg3";
    EXPECT_EQ(ghosts, 2);
}

TEST_F(TablesTest, HatsGendersAndDefaults)
{
    struct Case {
        const char* key;
        size_t hats;
    };
    for (auto [key, hats] : {Case{"iceman", 0},
                             {"sarah", 0},
                             {"punk", 0},
                             {"punk_girl", 0},
                             {"alien", 0},
                             {"alien_girl", 0},
                             {"stickgirl", 2},
                             {"assassin", 3},
                             {"assassin_girl", 3},
                             {"ninja", 1}})
        EXPECT_EQ(g->ds_actor.find(key)->cap.size(), hats) << key;
    const ActorEntry& sarah = *g->ds_actor.find("sarah");
    // The key and the name differ here, so a hero has to be looked up by key.
    EXPECT_EQ(sarah.name, "lissel");
    EXPECT_EQ(sarah.gender, gender_female);
    EXPECT_EQ(sarah.finish, "thug");
    // An empty aura never equals a colour, so this also proves that one is set. The number is 255
    // * 65536 + 255 * 256: full blue and green without red, as blue is the high byte.
    EXPECT_EQ(sarah.aura, Color{16776960});
    EXPECT_EQ(sarah.art, (Keys{"bfg", "laser"}));
    const ActorEntry& iceman = *g->ds_actor.find("iceman");
    EXPECT_FALSE(iceman.aura.has_value());
    EXPECT_TRUE(iceman.art.empty());
    EXPECT_EQ(iceman.gender, gender_male);
}

TEST_F(TablesTest, PricesAndRewardsOfTheCostTable)
{
    const auto& c = g->ds_cost;
    EXPECT_EQ(c.game_start.gold, 100);
    EXPECT_EQ(c.game_start.crystal, 20);
    EXPECT_EQ(c.unlock.challenge.amount, 80);
    EXPECT_EQ(c.unlock.challenge.type, money_crystal);
    EXPECT_EQ(c.respawn.boss.amount, 20);
    // A missing key makes at throw, which the framework reports as a failure of this test; nothing
    // is inserted into the table.
    EXPECT_EQ(c.weapon.at("cfg4").amount, 5000);
    EXPECT_EQ(c.art.at("cfg3").amount, 500);
    EXPECT_EQ(c.art.at("cfg3").type, money_crystal);
    // Asserted before the index below, which needs at least five entries.
    ASSERT_EQ(c.reel.size(), 6u);
    EXPECT_EQ(c.reel[4].amount, 3000);
    EXPECT_EQ(c.drop.boss.cost[money_crystal].max, 6);
}

TEST_F(TablesTest, ChallengesStandInMenuOrder)
{
    const auto& t = g->ds_challenge;
    EXPECT_EQ(t.count, 23);
    EXPECT_EQ(t.names.front(), "tr1");
    EXPECT_EQ(t.names.back(), "a2");
    // current counts from 1: 1 names the first challenge, names[0], and 23 the last, names[22].
    g->ds_challenge.current = 1;
    EXPECT_EQ(sc_challenge_name(*g), "tr1");
    g->ds_challenge.current = 23;
    EXPECT_EQ(sc_challenge_name(*g), "a2");
}

TEST_F(TablesTest, EveryChallengeHasItsMergedFieldsAndRewards)
{
    struct Case {
        const char* key;
        int type;
        const char* room;
        int hardcore;
        std::vector<int> reward;
        // Compared for speedruns only, as frag is for arenas only; the empty list or 0 in the
        // other rows is a filler and not an expectation.
        std::vector<double> medal_time; // speedruns
        int frag;                       // arenas
    };
    const int a = mode_arena, s = mode_speedrun;
    // Rows stand in menu order, because row i is compared with names[i]. Rewards follow hardcore:
    // against level 1, level 0 pays half, level 2 one and a half times and level 3 double. Halves
    // end on the even number, so 2.5 is 2, 7.5 is 8 and 37.5 is 38. The second medal time is the
    // first plus 5. Keep these relations in mind when adding a row.
    const Case cases[] = {
        {"tr1", s, "train_1", 0, {10, 5, 2}, {20, 25}, 0},
        {"tr2", s, "train_2", 0, {10, 5, 2}, {20, 25}, 0},
        {"tr3", s, "train_3", 0, {10, 5, 2}, {15, 20}, 0},
        {"s1", s, "arena_4", 1, {20, 10, 5}, {20, 25}, 0},
        {"a1", a, "arena_1", 1, {25}, {}, 5},
        {"s4", s, "level_2", 1, {20, 10, 5}, {22, 27}, 0},
        {"s3", s, "level_3", 1, {20, 10, 5}, {23, 28}, 0},
        {"s10", s, "level_9", 1, {20, 10, 5}, {13, 18}, 0},
        {"a3", a, "arena_3", 2, {38}, {}, 10},
        {"s5", s, "level_1", 1, {20, 10, 5}, {19, 24}, 0},
        {"s2", s, "level_7", 1, {20, 10, 5}, {16, 21}, 0},
        {"s6", s, "level_8", 1, {20, 10, 5}, {9, 14}, 0},
        {"s7", s, "level_5", 1, {20, 10, 5}, {26, 31}, 0},
        {"a4", a, "arena_4", 2, {38}, {}, 10},
        {"s11", s, "level_10", 2, {30, 15, 8}, {16, 21}, 0},
        {"s8", s, "level_4", 2, {30, 15, 8}, {21, 26}, 0},
        {"s9", s, "level_6", 2, {30, 15, 8}, {10, 15}, 0},
        {"s12", s, "level_11", 3, {40, 20, 10}, {28, 33}, 0},
        {"a5", a, "arena_5", 2, {38}, {}, 10},
        {"s13", s, "level_13", 1, {20, 10, 5}, {36, 41}, 0},
        {"s14", s, "level_14", 2, {30, 15, 8}, {33, 38}, 0},
        {"s15", s, "level_12", 3, {40, 20, 10}, {30, 35}, 0},
        {"a2", a, "arena_2", 3, {50}, {}, 10},
    };
    // The loop indexes both lists with one counter, so unequal lengths have to stop the test here.
    ASSERT_EQ(std::size(cases), g->ds_challenge.names.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(g->ds_challenge.names[i], c.key);
        const ChallengeEntry& e = g->ds_challenge.entries.at(c.key);
        EXPECT_EQ(e.type, c.type) << c.key;
        EXPECT_EQ(e.room, c.room) << c.key;
        EXPECT_EQ(e.hardcore, c.hardcore) << c.key;
        EXPECT_EQ(e.reward, c.reward) << c.key;
        // There is one money type for each reward: three crystals entries for a speedrun, a single
        // one for an arena.
        EXPECT_EQ(e.reward_type, std::vector<int>(c.reward.size(), money_crystal)) << c.key;
        EXPECT_EQ(e.camera, "config") << c.key;
        if (c.type == s) {
            EXPECT_EQ(e.medal_time, c.medal_time) << c.key;
            EXPECT_EQ(e.leaderboard, "qx3_speedrun_" + std::string(c.key)) << c.key;
        } else {
            EXPECT_EQ(e.frag, c.frag) << c.key;
            EXPECT_EQ(e.bot.size(), 1u) << c.key;
        }
    }
    // Three different shapes are covered: no items at all, the single word "random", and a fixed
    // list whose order counts.
    EXPECT_EQ(g->ds_challenge.entries.at("a2").weapon_item, Keys{});
    EXPECT_EQ(g->ds_challenge.entries.at("a5").weapon_item, Keys{"random"});
    EXPECT_EQ(g->ds_challenge.entries.at("a3").weapon_item, (Keys{"rocket_3", "bfg_1"}));
    EXPECT_EQ(g->ds_challenge.entries.at("a2").weapon, "railgun_1");
    EXPECT_FALSE(g->ds_challenge.leaderboard.intro.empty());
}

// Doesn't use the fixture, so that neither the hero nor the stage table is built: the ids must be
// there with only the costs made beforehand.
TEST(ChallengeTable, HasItsLeaderboardIdsWhateverIsBuiltBeforeIt)
{
    auto g = test::fresh_game();
    sc_cost_config(*g);
    sc_challenge_config(*g);
    EXPECT_EQ(g->ds_challenge.leaderboard.intro, "qx3_intro");
    EXPECT_EQ(g->ds_challenge.entries.at("tr1").leaderboard, "qx3_speedrun_tr1");
}

TEST_F(TablesTest, StagesAndTheirRoomPools)
{
    const auto& t = g->ds_stage;
    EXPECT_EQ(t.stage, 10);
    EXPECT_EQ(t.level, 4);
    EXPECT_EQ(t.current, 1);
    EXPECT_EQ(t.previous, "");
    const Keys all_bosses{"arena_1", "arena_2", "arena_3"};
    const Keys stage_pool{"stage_1", "stage_2", "arena_4", "arena_5", "level_2", "level_3"};
    // Indexed by stage minus one. From the sixth stage on the boss number no longer matches the
    // stage: stage 6 has boss_9, 7 has boss_8, 8 has boss_6 and 9 has boss_7.
    const char* bosses[] = {"boss_1", "boss_2", "boss_3", "boss_4", "boss_5",
                            "boss_9", "boss_8", "boss_6", "boss_7", "boss_10"};
    for (int n = 1; n <= 10; ++n) {
        const StageEntry* e = t.find(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->boss, bosses[n - 1]);
        EXPECT_EQ(e->room_stage, stage_pool) << n;
        // Stage 1 is tied to arena_2, stages 4 and 7 to arena_1, and the other seven choose from
        // all three arenas.
        const Keys expected = n == 1               ? Keys{"arena_2"}
                              : (n == 4 || n == 7) ? Keys{"arena_1"}
                                                   : all_bosses;
        EXPECT_EQ(e->room_boss, expected) << n;
        // Both sides are booleans: the art list is filled for stage 1 and empty for stages 2 to
        // 10.
        EXPECT_EQ(e->art.empty(), n != 1) << n;
    }
    EXPECT_EQ(t.find(1)->weather, Keys{"desert"});
    EXPECT_EQ(t.find(8)->weather, Keys{"gray"});
    // A number past the last stage is answered with a null pointer and not an exception, so
    // callers can test for the end.
    EXPECT_EQ(t.find(11), nullptr);
}

TEST(CountParam, CountsTheNumberedKeysPresent)
{
    // The gap at cfg3 must not end the count, and "other" lacks the prefix, which leaves three.
    // The values are all 0 to show that keys are counted, not contents.
    std::map<std::string, int> record{{"cfg1", 0}, {"cfg2", 0}, {"cfg4", 0}, {"other", 0}};
    EXPECT_EQ(sc_ds_count_param(record, "cfg"), 3);
}

} // namespace
} // namespace qx3
