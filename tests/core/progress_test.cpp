// The data file's progress: money, owned heroes, records with their check values, the
// challenge openings and the saving of won levels, read back with every damaged value held
// to its range and nothing else lost.

#include "core/challenge_progress.h"
#include "core/check_value.h"
#include "core/game_config.h"
#include "core/money.h"
#include "core/owned_lists.h"
#include "core/rating.h"
#include "core/save_progress.h"
#include "core/saved_value.h"
#include "core/stage_progress.h"
#include "core/stats.h"
#include "tests/core/boot_fixture.h"
#include "tests/save_log_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace qx3 {
namespace {

using Keys = std::vector<std::string>;

// BootTest supplies the game, the data folder and the recorded service calls; this class adds
// short cuts for starting from a given data file and for setting up a challenge to be won.
class ProgressTest : public test::BootTest, public ::testing::Test {
protected:
    // With no text the data file is left as it stands, so a second start() in a test reads back
    // what was saved before it. A test for damaged data passes the file's whole text instead.
    void start(const std::string& data_file = "")
    {
        if (!data_file.empty())
            write("qx3_data.ini", data_file);
        sc_game_config(*g);
    }
    // The index of a challenge key in the menu order.
    int index_of(const std::string& key) const
    {
        const auto& n = g->ds_challenge.names;
        return static_cast<int>(std::find(n.begin(), n.end(), key) - n.begin()) + 1;
    }
    // Sets only the two values that the saving functions go by: which challenge is current and in
    // which mode it is played. No room is started.
    void play(const std::string& challenge, int mode)
    {
        g->ds_challenge.current = index_of(challenge);
        g->game_mode = mode;
    }
    // Reads the stored text itself, past the check value and the conversion to hundredths, so a
    // test can see how the time was written.
    std::string best_text(const std::string& key)
    {
        return data().read_text(sc_challenge_section(key), "best_time");
    }
};

TEST_F(ProgressTest, AFirstStartHasTheStartingBalancesAndOnlyTheSeeds)
{
    // With no data file the starting values apply: 100 gold, 20 crystals and the two first heroes.
    // Of the stages and challenges, number 1 is open and number 2 is locked.
    start();
    EXPECT_EQ(sc_money_get(*g, money_gold), 100);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 20);
    EXPECT_EQ(sc_money_get(*g, money_video), 0);
    EXPECT_EQ(sc_money_ds(*g, 7), nullptr);
    EXPECT_EQ(sc_money_ds(*g, money_video)->skin, "s_b_respawn_ads");
    EXPECT_EQ(g->ds_actor.unlock_list, (Keys{"korvel_qx1", "miss_vok_qx1"}));
    EXPECT_EQ(g->ds_actor.current, "korvel_qx1");
    EXPECT_FALSE(sc_stage_locked(*g, 1));
    EXPECT_TRUE(sc_stage_locked(*g, 2));
    EXPECT_EQ(sc_stage_level(*g, 1), 1);
    EXPECT_TRUE(sc_challenge_unlock_param(*g, 1));
    EXPECT_FALSE(sc_challenge_unlock_param(*g, 2));
    EXPECT_EQ(sc_challenge_medal(*g, 1), medal_none);
    EXPECT_EQ(g->ds_stats.kill.intro, 0);
    EXPECT_EQ(g->ds_stats.kill.monster, 0);
    EXPECT_FALSE(sc_game_rated(*g));
}

TEST_F(ProgressTest, SavedHeroesAreKeptWhenTheTableHasThem)
{
    struct Case {
        std::string list;
        std::string current;
        Keys owned;
        std::string equipped;
    };
    // The two first heroes are put in front whatever the file says; then come the saved ones,
    // without unknown names and duplicates. A list without its "list:" mark reads as empty. The
    // equipped hero must be owned after this filtering: "ghost" is a real hero, but with only
    // "thug" saved it gives way to korvel_qx1.
    const Case cases[] = {
        {"list:no_such_hero,thug", "thug", {"korvel_qx1", "miss_vok_qx1", "thug"}, "thug"},
        {"list:thug,thug,korvel_qx1,ghost",
         "ghost",
         {"korvel_qx1", "miss_vok_qx1", "thug", "ghost"},
         "ghost"},
        {"list:thug", "ghost", {"korvel_qx1", "miss_vok_qx1", "thug"}, "korvel_qx1"},
        {"list:thug", "no_such_hero", {"korvel_qx1", "miss_vok_qx1", "thug"}, "korvel_qx1"},
        {"thug,ninja", "miss_vok_qx1", {"korvel_qx1", "miss_vok_qx1"}, "miss_vok_qx1"},
        {"list:thug,bad%z", "", {"korvel_qx1", "miss_vok_qx1", "thug"}, "korvel_qx1"},
    };
    for (const Case& c : cases) {
        start("[progress]\nactor_list = " + c.list + "\nactor_current = " + c.current +
              "\ngold = 321\n");
        EXPECT_EQ(g->ds_actor.unlock_list, c.owned) << c.list;
        EXPECT_EQ(g->ds_actor.current, c.equipped) << c.list;
        EXPECT_EQ(sc_money_get(*g, money_gold), 321) << "the rest of the file is kept";
    }
}

TEST_F(ProgressTest, OwnedListsAndTheEquippedHeroAreSaved)
{
    start();
    g->ds_actor.unlock_list.push_back("witch");
    // The list and the equipped hero are saved by separate calls, and both are needed: if the list
    // were not saved, "witch" would not be owned at the next start and korvel_qx1 would be
    // equipped instead.
    sc_ini_list(*g, cmd_save, kind_actor);
    sc_ini_save(*g, kind_actor, "witch");
    EXPECT_EQ(g->ds_actor.current, "witch");
    start();
    EXPECT_EQ(g->ds_actor.unlock_list, (Keys{"korvel_qx1", "miss_vok_qx1", "witch"}));
    EXPECT_EQ(g->ds_actor.current, "witch");
}

TEST_F(ProgressTest, DamagedBalancesAreHeldToTheirRange)
{
    struct Case {
        const char* gold;
        int count;
    };
    // A number is rounded, with halves going to the even neighbour (12.5 to 12, 13.5 to 14), and
    // held between 0 and count_max. A text that is no number, or an empty one, gives the starting
    // 100 instead of 0.
    for (auto [text, count] : {Case{"-5", 0},
                               {"12.5", 12},
                               {"13.5", 14},
                               {"x", 100},
                               {"1e30", count_max},
                               {"", 100},
                               {"250", 250}}) {
        start(std::string("[progress]\ngold = ") + text + "\ncrystal = 55\n");
        EXPECT_EQ(sc_money_get(*g, money_gold), count) << text;
        EXPECT_EQ(sc_money_get(*g, money_crystal), 55) << text;
    }
}

TEST_F(ProgressTest, MoneyIsAddedInMemoryAndSavedOnRequest)
{
    start();
    sc_money_add(*g, money_crystal, -15);
    sc_money_add(*g, money_gold, 900);
    sc_money_add(*g, money_video, 5);
    // The -1 is the fallback for a missing key: adding money has written nothing to the file yet.
    EXPECT_EQ(data().read_real("progress", "gold", -1), -1);
    sc_money_save(*g);
    // Loading replaces the balances in memory with the saved ones, so the sums 100 + 900 and 20 -
    // 15 are checked as they came back from the file.
    sc_money_load(*g);
    EXPECT_EQ(sc_money_get(*g, money_gold), 1000);
    EXPECT_EQ(sc_money_get(*g, money_crystal), 5);
}

TEST_F(ProgressTest, BestTimesCountWholeStepsAndHundredths)
{
    start();
    play("s3", mode_speedrun);
    struct Step {
        int steps;
        const char* stored;
    };
    // At 60 steps a second, 740 steps are 12.333 seconds, stored as 12.33. 739 steps are faster
    // and replace it with 12.32; 741 are slower and leave it alone. 738 steps are exactly 12.3,
    // written without a closing zero.
    for (auto [steps, stored] :
         {Step{740, "12.33"}, {740, "12.33"}, {739, "12.32"}, {741, "12.32"}, {738, "12.3"}}) {
        g->speedrun_steps = steps;
        sc_save_progress_finish(*g);
        EXPECT_EQ(best_text("s3"), stored) << steps;
    }
    // The reader gives hundredths of a second as a whole number, so 12.3 comes back as 1230.
    EXPECT_EQ(sc_best_time(*g, "s3"), 1230);
}

TEST_F(ProgressTest, AMedalsTimeItselfWinsTheMedal)
{
    start();
    const ChallengeEntry& tr1 = g->ds_challenge.entries.at("tr1"); // 20 and 25 seconds
    struct Case {
        int steps;
        int finish_medal;
        int card_medal;
    };
    // The limits are 20 * 60 = 1200 and 25 * 60 = 1500 steps, and a time equal to a limit still
    // wins its medal. The finish judges the steps and the card judges the saved hundredths; both
    // must agree even one step past a limit, where 1201 steps are saved as 20.02 seconds.
    for (auto [steps, finish_medal, card_medal] : {Case{1199, medal_first, medal_first},
                                                   {1200, medal_first, medal_first},
                                                   {1201, medal_second, medal_second},
                                                   {1500, medal_second, medal_second},
                                                   {1501, medal_third, medal_third},
                                                   {30000, medal_third, medal_third}}) {
        EXPECT_EQ(sc_speedrun_medal(tr1, steps, 60), finish_medal) << steps;
        // The cases run from fast to slow, so without this the first record would stay the best
        // and each later card would show its medal.
        std::filesystem::remove(file("qx3_data.ini"));
        play("tr1", mode_speedrun);
        g->speedrun_steps = steps;
        sc_save_progress_finish(*g);
        EXPECT_EQ(sc_challenge_medal(*g, 1), card_medal) << steps;
    }
    EXPECT_EQ(sc_time_hundredths(1201, 60), 2002) << "a card rounds 20.0166 to 20.02";
    EXPECT_EQ(sc_time_hundredths(3, 60), 5);
    EXPECT_EQ(sc_time_hundredths(9, 60), 15);
    EXPECT_EQ(sc_time_hundredths(15, 40), 38) << "37.5 goes to the even neighbour";
}

TEST_F(ProgressTest, CheckValuesRoundTripAndAlteredRecordsCountAsNone)
{
    // A record is written as text and read back before it is checked, so the check value must come
    // out the same for the number that was read as for the one that was saved.
    for (double v : {0.0, 0.01, 12.33, 999.99, 36.0, 1234567.0})
        EXPECT_EQ(sc_encrypt(v), sc_encrypt(std::stod(real_text(v)))) << v;
    EXPECT_NE(sc_encrypt(12.33), sc_encrypt(12.34));
    // The check value of a check value must be a whole number, that is, equal to its own floor.
    EXPECT_EQ(sc_encrypt(sc_encrypt(5)), std::floor(sc_encrypt(sc_encrypt(5))));

    const double f20 = sc_encrypt(20), f10 = sc_encrypt(10);
    struct Case {
        std::string section;
        bool valid;
    };
    // A record counts only when its check value is there and fits, and the time is above 0: -4 and
    // 0 are refused even with fitting check values. A refused record wins no medal and does not
    // open the next challenge either.
    const Case cases[] = {
        {"best_time = 20\nbest_time_f = " + real_text(f20), true},
        {"best_time = 19\nbest_time_f = " + real_text(f20), false},
        {"best_time = 20\n", false},
        {"best_time = 20\nbest_time_f = x", false},
        {"best_time = -4\nbest_time_f = " + real_text(sc_encrypt(-4)), false},
        {"best_time = 0\nbest_time_f = " + real_text(sc_encrypt(0)), false},
        {"best_time = 10\nbest_time_f = " + real_text(f10), true},
    };
    for (const Case& c : cases) {
        start("[challenge_tr1]\n" + c.section + "\n");
        EXPECT_EQ(sc_best_time(*g, "tr1").has_value(), c.valid) << c.section;
        EXPECT_EQ(sc_challenge_medal(*g, 1), c.valid ? medal_first : medal_none) << c.section;
        EXPECT_EQ(sc_challenge_unlock_param(*g, 2), c.valid) << c.section;
    }

    start("[challenge_tr1]\nbest_time = 19\nbest_time_f = " + real_text(f20) + "\n");
    play("tr1", mode_speedrun);
    // 1800 steps are 30 seconds, slower than the 19 in the file. They are saved all the same,
    // because the 19 does not fit the check value made for 20.
    g->speedrun_steps = 1800;
    sc_save_progress_finish(*g);
    EXPECT_EQ(best_text("tr1"), "30") << "an altered record is no record to beat";

    start("[stats]\nintro = 44\nintro_f = " + real_text(sc_encrypt(44)) + "\nmonster = 9\n");
    EXPECT_EQ(g->ds_stats.kill.intro, 44);
    // Only the intro record carries a check value. When it does not fit, that one number reads as
    // 0, and the monster count beside it is kept.
    start("[stats]\nintro = 45\nintro_f = " + real_text(sc_encrypt(44)) + "\nmonster = 9\n");
    EXPECT_EQ(g->ds_stats.kill.intro, 0);
    EXPECT_EQ(g->ds_stats.kill.monster, 9);
}

TEST_F(ProgressTest, AWonIntroKeepsItsRecordAndStartsTheAds)
{
    // The file claims 45 kills with the check value of 44, so the run starts with a record of 0
    // and 3 kills are enough to beat it.
    start("[stats]\nintro = 45\nintro_f = " + real_text(sc_encrypt(44)) + "\n");
    g->game_mode = mode_intro;
    g->kill = 3;
    sc_save_progress_finish(*g);
    EXPECT_TRUE(data().read_bool("progress", "intro", false));
    EXPECT_EQ(g->ds_stats.kill.intro, 3) << "any kill beats an altered record";
    const auto& calls = services.calls;
    const auto started = std::ranges::find(calls, "start 131");
    EXPECT_NE(started, calls.end());
    // The search begins at the start call, so a submit before it would not be found. The match
    // must also be the last call of all, so nothing may follow it.
    EXPECT_EQ(std::find(started, calls.end(), "submit qx3_intro 3"), calls.end() - 1)
        << "the new record goes to its board after the ads start";
    // 2 kills do not beat the 3, and the new start shows that the file still holds the better
    // record.
    g->kill = 2;
    sc_save_progress_finish(*g);
    start();
    EXPECT_EQ(g->ds_stats.kill.intro, 3);
}

TEST_F(ProgressTest, AnArenaWinSavesTheFirstMedalAndOpensTheNext)
{
    start();
    const int a1 = index_of("a1");
    EXPECT_FALSE(sc_challenge_unlock_param(*g, a1 + 1));
    // An arena has no time to judge, so winning it gives the first medal outright. The win opens
    // the next challenge and no more: the one at a1 + 2 stays locked.
    play("a1", mode_arena);
    sc_save_progress_finish(*g);
    EXPECT_EQ(sc_challenge_medal(*g, a1), medal_first);
    EXPECT_TRUE(sc_challenge_unlock_param(*g, a1));
    EXPECT_TRUE(sc_challenge_unlock_param(*g, a1 + 1));
    EXPECT_FALSE(sc_challenge_unlock_param(*g, a1 + 2));
    // The medal total is worked out on request from the saved challenges, so it has to be asked
    // for after the win.
    sc_stats_math(*g, "medal");
    EXPECT_EQ(g->ds_stats.medal, 1);
}

TEST_F(ProgressTest, DamagedMedalsAndLevelsAreHeldToTheirRanges)
{
    // Medals and levels treat bad values differently. A medal of 9 or 1.5 is no medal at all,
    // while a level is brought into 1 to 4: 7 becomes 4, -1 becomes 1 and 2.5 becomes 2. Kills
    // below 0 become 0, and a lock value of 0.5 leaves the stage locked.
    start("[challenge_a1]\nmedal = 9\n[challenge_a2]\nmedal = 1.5\n[challenge_a3]\nmedal = 2\n"
          "[stage_1]\nlevel = 7\nkill = -3\n[stage_2]\nlevel = -1\nlocked = 0.5\n"
          "[stage_3]\nlevel = 2.5\nkill = 12\n");
    EXPECT_EQ(sc_challenge_medal(*g, index_of("a1")), medal_none);
    EXPECT_EQ(sc_challenge_medal(*g, index_of("a2")), medal_none);
    EXPECT_EQ(sc_challenge_medal(*g, index_of("a3")), medal_third);
    // Indexes count from 1, so 0 and 99 both lie outside the list. They must give no medal and a
    // locked challenge.
    EXPECT_EQ(sc_challenge_medal(*g, 0), medal_none);
    EXPECT_EQ(sc_challenge_medal(*g, 99), medal_none);
    EXPECT_FALSE(sc_challenge_unlock_param(*g, 99));
    EXPECT_EQ(sc_stage_level(*g, 1), 4);
    EXPECT_EQ(sc_stage_kill(*g, 1), 0);
    EXPECT_EQ(sc_stage_level(*g, 2), 1);
    EXPECT_TRUE(sc_stage_locked(*g, 2));
    EXPECT_EQ(sc_stage_level(*g, 3), 2);
    EXPECT_EQ(sc_stage_kill(*g, 3), 12);
}

TEST_F(ProgressTest, BuyingAChallengeOpensOnlyItAndNeedsTheCrystals)
{
    // The price is 80 crystals. With 79 the purchase is refused and nothing is taken; 11 more make
    // 90, and buying leaves 10.
    start("[progress]\ncrystal = 79\n");
    g->ds_challenge.current = 5;
    EXPECT_FALSE(sc_challenge_unlock(*g));
    EXPECT_FALSE(sc_challenge_unlock_param(*g, 5));
    EXPECT_EQ(sc_money_get(*g, money_crystal), 79);
    sc_money_add(*g, money_crystal, 11);
    EXPECT_TRUE(sc_challenge_unlock(*g));
    EXPECT_TRUE(sc_challenge_unlock_param(*g, 5));
    // Unlike a win, a purchase does not open the challenge after it.
    EXPECT_FALSE(sc_challenge_unlock_param(*g, 6));
    EXPECT_EQ(sc_money_get(*g, money_crystal), 10);
    // The new balance is in the file at once, without a call to sc_money_save.
    EXPECT_EQ(data().read_real("progress", "crystal", -1), 10);
    // This brings the balance back to 90, enough for another purchase, so the two refusals below
    // come from the challenge being open already and not from the price.
    sc_money_add(*g, money_crystal, 80);
    EXPECT_FALSE(sc_challenge_unlock(*g)) << "an open challenge is not bought twice";
    g->ds_challenge.current = 1;
    EXPECT_FALSE(sc_challenge_unlock(*g)) << "the first is always open";
    EXPECT_EQ(sc_money_get(*g, money_crystal), 90);
}

TEST_F(ProgressTest, TheStepToTheNextLevel)
{
    start();
    g->game_mode = mode_stage;
    g->ds_stage.current = 3;
    g->level = 2;
    g->kill = 14;
    // An ordinary level raises the level by one, saves it for the stage, stores the 14 kills there
    // and adds them to the monster total, which is written to the file in the same call.
    sc_save_progress_next(*g);
    EXPECT_EQ(g->level, 3);
    EXPECT_EQ(sc_stage_level(*g, 3), 3);
    EXPECT_EQ(sc_stage_kill(*g, 3), 14);
    EXPECT_EQ(g->ds_stats.kill.monster, 14);
    EXPECT_EQ(data().read_real("stats", "monster", 0), 14);
    EXPECT_EQ(data().read_real("progress", "stage_current", 0), 3);

    // Level 4 is the last, the boss. After it the stage goes back to level 1 and the next stage
    // opens. The single kill is not counted: the stage keeps its 14 and so does the monster total.
    g->level = 4;
    g->kill = 1;
    sc_save_progress_next(*g);
    EXPECT_EQ(g->level, 1);
    EXPECT_EQ(sc_stage_level(*g, 3), 1);
    EXPECT_FALSE(sc_stage_locked(*g, 4));
    EXPECT_EQ(sc_stage_kill(*g, 3), 14);
    EXPECT_EQ(g->ds_stats.kill.monster, 14) << "the boss level adds nothing";
    EXPECT_EQ(g->ds_stage.current, 3) << "the stage itself moves on elsewhere";
    sc_stats_math(*g, "boss");
    EXPECT_EQ(g->ds_stats.kill.boss, 1);
}

// A kill between two saves of one step would keep the next level without its kills.
TEST_F(ProgressTest, TheStepToTheNextLevelIsSavedInOnePiece)
{
    start();
    g->game_mode = mode_stage;
    g->ds_stage.current = 3;
    // Level 2 is the ordinary step and level 4 the boss step, which also opens a stage; each must
    // put all its changes into a single save.
    for (const int level : {2, 4}) {
        g->level = level;
        g->kill = 14;
        // A new recorder for each pass, made just before the step, keeps the saves of the start
        // and of the earlier pass out of the count.
        test::SaveLogRecorder recorder;
        sc_save_progress_next(*g);
        EXPECT_EQ(recorder.saves().size(), 1u) << "from level " << level;
    }
}

TEST_F(ProgressTest, TheStepToTheNextChallengeStopsAtTheLast)
{
    start();
    struct Case {
        int mode, from, to;
    };
    // Challenge 23 is the last, so the step from it stays there. The intro is not part of the list
    // and leaves the current challenge as it was.
    for (auto [mode, from, to] : {Case{mode_arena, 5, 6},
                                  {mode_speedrun, 22, 23},
                                  {mode_speedrun, 23, 23},
                                  {mode_intro, 7, 7}}) {
        g->game_mode = mode;
        g->ds_challenge.current = from;
        sc_save_progress_next(*g);
        EXPECT_EQ(g->ds_challenge.current, to);
    }
    // The intro step saves nothing here: memory holds 7 by now, while the file keeps the 23 of the
    // speedrun before it.
    EXPECT_EQ(data().read_real("progress", "challenge_current", 0), 23);
}

TEST_F(ProgressTest, TheRatingFlag)
{
    start();
    sc_game_rated_save(*g);
    EXPECT_TRUE(sc_game_rated(*g));
}

TEST_F(ProgressTest, ProgressThatCannotBeKeptIsSaidOnceAndWhy)
{
    struct Case {
        std::string name;
        std::function<void()> spoil;
        std::string says;
    };
    // Each way to spoil the folder has its own reason in the message. The functions reach the game
    // through the fixture when they are called, so they act on the run begun in that pass.
    const Case cases[] = {
        {"a data folder that is a file",
         [&] {
             write("plain", "x");
             g->data_dir = file("plain");
         },
         "cannot be made"},
        {"a data file that is a folder",
         [&] { std::filesystem::create_directory(file("qx3_data.ini")); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        new_run();
        std::filesystem::remove_all(file("qx3_data.ini"));
        std::ostringstream errors;
        g->errors = &errors;
        // The damage must be done before start(), so that this run meets it from its first look at
        // the data file.
        c.spoil();
        start();
        sc_money_add(*g, money_gold, 900);
        sc_money_save(*g);
        sc_money_save(*g);
        const std::string said = errors.str();
        EXPECT_EQ(said.rfind("progress cannot be kept: ", 0), 0u) << c.name << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        // A start and two saves together may give one line only, so a player is not told again at
        // each save.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
    }
}

// Two runs of the game in one data folder.
TEST_F(ProgressTest, ProgressPersistsAcrossTwoRuns)
{
    boot("room_menu");
    g->ds_actor.unlock_list.push_back("ninja");
    sc_ini_list(*g, cmd_save, kind_actor);
    sc_ini_save(*g, kind_actor, "ninja");
    sc_money_add(*g, money_gold, -50);
    sc_money_save(*g);
    play("s1", mode_speedrun);
    g->speedrun_steps = 1000;
    // Finishing comes before the step: it files the time under the current challenge, and the step
    // then moves on to the one after "s1".
    sc_save_progress_finish(*g);
    sc_save_progress_next(*g);
    g->game_mode = mode_stage;
    g->ds_stage.current = 2;
    g->level = 1;
    g->kill = 6;
    sc_save_progress_next(*g);
    new_run();
    // The second run knows only what is in the folder. Gold is 100 - 50 = 50, the untouched
    // crystals are still 20, and 1000 steps at 60 a second come back as 1667 hundredths.
    boot("room_menu");
    // Taken after the new run has begun, so that it refers to that run's game.
    Game& h = *g;
    EXPECT_EQ(h.ds_actor.unlock_list, (Keys{"korvel_qx1", "miss_vok_qx1", "ninja"}));
    EXPECT_EQ(h.ds_actor.current, "ninja");
    EXPECT_EQ(sc_money_get(h, money_gold), 50);
    EXPECT_EQ(sc_money_get(h, money_crystal), 20);
    EXPECT_EQ(h.ds_challenge.current, index_of("s1") + 1);
    EXPECT_EQ(sc_best_time(h, "s1"), 1667);
    EXPECT_EQ(h.ds_stage.current, 2);
    EXPECT_EQ(sc_stage_level(h, 2), 2);
    EXPECT_EQ(h.ds_stats.kill.monster, 6);
}

} // namespace
} // namespace qx3
