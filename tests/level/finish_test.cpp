// The finish objects: opening when the level's condition is met, the lock sound of a closed
// finish at most once a message, taking an open one (the win, the saved progress and the
// finish screen 60 steps later), the partner inside, its wobble and the hanging finish's
// chain.

#include "combat/obj_item.h"
#include "core/challenge_progress.h"
#include "core/money.h"
#include "core/save_progress.h"
#include "level/finish.h"
#include "presentation/particle_actor_finish.h"
#include "presentation/particle_cinema.h"
#include "presentation/particle_finish_arrow.h"
#include "tests/level/level_fixture.h"
#include "tests/save_log_recorder.h"
#include "world/obj_wall.h"
#include "world/pause.h"

namespace qx3 {
namespace {

using test::LevelTest;

class FinishTest : public LevelTest {
protected:
    // The hero stands in the finish, which stands on the floor.
    void hero_in_finish(double x = 1000)
    {
        // Both stand at the same x, so the hero touches the finish from the first step. This only
        // adds placements, so it has to run before start.
        place(kind_of<obj_finish>(), x, floor_y - 48);
        hero_at(x, floor_y - 24);
    }
};

TEST_F(FinishTest, AStageFinishOpensOnceTheGoalIsMetAndNoEnemyIsNear)
{
    place(kind_of<obj_finish>(), 2000, floor_y - 48);
    hero_at(300, floor_y - 24);
    place(test::enemy_kind(), 640, 360);
    start(mode_stage);
    sc_pause(*g, false); // past the stage's start screen
    // Three kills of three meet the goal, which leaves the enemy at the centre of the view as the
    // one thing that holds the finish shut.
    g->kill_max = 3;
    g->kill = 3;
    steps(5);
    EXPECT_FALSE(finish()->win) << "an enemy in the middle of the view";
    g->destroy(*g->first(test::enemy_kind()));
    steps(1);
    EXPECT_TRUE(controller().win);
    EXPECT_FALSE(finish()->win) << "it opens one step after the controller asks";
    steps(1);
    EXPECT_TRUE(finish()->win);
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 1);
}

TEST_F(FinishTest, AClosedFinishSoundsItsLockAtMostOncePer60Steps)
{
    first_challenge(mode_speedrun);
    hero_in_finish();
    start(mode_speedrun);
    // With these keys the finish stays closed although the hero stands in it; the test that takes
    // the finish leaves the keys as the start set them.
    g->key = {0, 1};
    steps(200);
    EXPECT_EQ(heard("snd_lock_1"), 1) << "standing in it keeps the message up";
    actor& h = *hero();
    // Moves the hero out of the finish for the given number of steps, then back in for one. The
    // position is written directly, so the game has to be told through moved each time.
    const auto touch_after = [&](int away) {
        h.x = 400;
        g->moved(h);
        steps(away);
        h.x = 1000;
        g->moved(h);
        steps(1);
    };
    // The 30 steps away and the touching step make 31 since the last touch, so the message is
    // still up and the lock stays silent.
    touch_after(30);
    EXPECT_EQ(heard("snd_lock_1"), 1) << "touched again within 60 steps";
    // Here 59 steps away and the touching one make exactly 60, the shortest gap that sounds the
    // lock again.
    touch_after(59);
    EXPECT_EQ(heard("snd_lock_1"), 2) << "the message had run out";
    EXPECT_FALSE(g->win);
}

TEST_F(FinishTest, APausedFinishHoldsItsMessageAndItsOpening)
{
    first_challenge(mode_speedrun);
    hero_in_finish();
    start(mode_speedrun);
    g->key = {0, 1};
    steps(1);
    actor& h = *hero();
    // The hero leaves the finish before the message is read. Had he stayed, his touch would keep
    // the message up, and an unchanged timer would say nothing about the pause.
    h.x = 400;
    g->moved(h);
    steps(1);
    obj_finish& f = *finish();
    const int message = f._message_timer;
    ASSERT_GT(message, 0);
    sc_pause(*g, true);
    // The opening is set to 3 steps and the pause lasts 30, so a timer that ran on during the
    // pause would open the finish long before the check. After the pause the same 3 steps are
    // still to go.
    f.timer[timer_finish_open] = 3;
    steps(30);
    EXPECT_EQ(f._message_timer, message) << "the message waits out the pause";
    EXPECT_FALSE(f.win) << "and so does the opening";
    sc_pause(*g, false);
    steps(3);
    EXPECT_TRUE(f.win);
    EXPECT_EQ(f._message_timer, 0) << "an open finish shows no message";
}

TEST_F(FinishTest, TakingTheOpenFinishWinsSavesAndAsksForTheFinishScreen60StepsLater)
{
    first_challenge(mode_speedrun);
    hero_in_finish();
    start(mode_speedrun);
    g->speedrun_steps = 600;
    g->create(test::enemy_kind(), 2500, 600);
    const int gold = sc_money_get(*g, money_gold);
    // The coin lies 1000 pixels from the hero, so he can't pick it up himself; the 3 gold can
    // reach the save only through the win.
    g->create<obj_item_gold>(2000, 300).item_count = 3; // lying out of his reach
    steps(1);
    // The id is copied now because the finish is gone by the time the freed partner is compared
    // with it.
    const std::string partner = finish()->hero_id;
    int taken = 0;
    // The limit of 10 steps makes a finish that never opens fail the assertion below instead of
    // hanging the test.
    for (; !g->win && taken < 10; ++taken)
        steps(1);
    ASSERT_TRUE(g->win);
    EXPECT_EQ(g->count(test::enemy_kind()), 0) << "the enemies left are removed";
    EXPECT_EQ(g->kill, 0) << "and the finish's kills count for nobody";
    EXPECT_EQ(heard("snd_finish_1"), 1);
    ASSERT_EQ(test::analytics_events(*g).size(), 1u) << "the finish is logged";
    // The pattern includes the closing brace, so finish must be the value of the last field in its
    // JSON object.
    EXPECT_NE(test::analytics_events(*g)[0].second.find(R"(":"finish"})"), std::string::npos);
    EXPECT_EQ(g->count(kind_of<particle_cinema>()), 1);
    EXPECT_EQ(g->ini(g->ds_ini.game).read_real("progress", "gold", 0), gold + 3)
        << "the coin left lying is banked and saved";
    // The expected time is worked out from the counter as it stands after the win, not from the
    // 600 set above, as steps have run in between.
    EXPECT_EQ(sc_best_time(*g, sc_challenge_name(*g)), sc_time_hundredths(g->speedrun_steps, 60))
        << "the run's time is saved";
    // Counts the steps from the win to the screen. The limit of 100 lies beyond the expected 60,
    // so a late screen shows up as a wrong number.
    int waited = 0;
    for (; !shown(screen_finish) && waited < 100; ++waited)
        steps(1);
    EXPECT_EQ(waited, 60);
    EXPECT_EQ(finish(), nullptr) << "the finish freed its partner and went";
    const auto freed = g->all<particle_actor_finish>();
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0]->name_id, partner);
    EXPECT_EQ(g->count(kind_of<particle_finish_arrow>()), 0) << "its arrow went with it";
}

// A kill between two saves of one finish would keep the crystals won and lose the time.
TEST_F(FinishTest, AWonSpeedrunSavesItsMoneyAndItsTimeInOnePiece)
{
    first_challenge(mode_speedrun);
    start(mode_speedrun);
    g->speedrun_steps = 600;
    g->ds_money.crystal.count += 20;
    // The recorder is made after the start and just before the call, so that the one save counted
    // is the finish's own.
    test::SaveLogRecorder recorder;
    sc_save_progress_finish(*g);
    const auto saves = recorder.saves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].file, g->ds_ini.game);
    EXPECT_NE(saves[0].text.find("crystal = " + std::to_string(g->ds_money.crystal.count)),
              std::string::npos);
    // 600 steps at 60 a second are 10 seconds. The search ends after these two digits, so it holds
    // for any saved number that begins with 10.
    EXPECT_NE(saves[0].text.find("best_time = 10"), std::string::npos);
}

TEST_F(FinishTest, TheArenaPaysTheFirstMedalAndSavesIt)
{
    const ChallengeEntry e = first_challenge(mode_arena);
    const int before = sc_money_get(*g, e.reward_type[0]);
    start(mode_arena);
    // The finish is called directly, so the room needs neither a finish object nor a hero inside
    // one.
    sc_finish(*g);
    EXPECT_EQ(controller().medal, medal_first);
    EXPECT_EQ(sc_money_get(*g, e.reward_type[0]), before + e.reward[0]);
    EXPECT_EQ(sc_challenge_medal(*g, g->ds_challenge.current), medal_first);
    // The amount is read again in a new run, so it has to come from the save and not from the
    // memory of the game that earned it.
    next_run();
    EXPECT_EQ(sc_money_get(*g, e.reward_type[0]), before + e.reward[0]) << "saved";
}

TEST_F(FinishTest, TheClosedFinishTakesNoHeroOnceTheLevelIsWon)
{
    first_challenge(mode_speedrun);
    hero_in_finish();
    start(mode_speedrun);
    g->key = {0, 1};
    // The win is set before the first step. The same hero in the same closed finish would
    // otherwise sound the lock and raise the message at once.
    g->win = true;
    steps(5);
    EXPECT_EQ(heard("snd_lock_1"), 0);
    EXPECT_EQ(finish()->_message_timer, 0);
}

TEST_F(FinishTest, ThePartnerIsTheHerosChoiceOrAHeroOfTheOtherGender)
{
    place(kind_of<obj_finish>(), 2000, floor_y - 48);
    start(mode_stage);
    sc_pause(*g, false);
    steps(1);
    const obj_finish& f = *finish();
    // The partner is chosen during a step, so hero_id and the skin fields mean nothing until setup
    // is true.
    ASSERT_TRUE(f.setup);
    const ActorEntry& hero = g->ds_actor.entries.at(g->ds_actor.current);
    const ActorEntry& partner = g->ds_actor.entries.at(f.hero_id);
    // The hero's entry may name a partner. When that name is not among the actors, the choice
    // falls to one of the other gender.
    if (g->ds_actor.has(hero.finish))
        EXPECT_EQ(f.hero_id, hero.finish);
    else
        EXPECT_NE(partner.gender, hero.gender);
    EXPECT_EQ(f.hero_skin, partner.skin);
    const double height = g->sprites[g->sprites.find(partner.skin)].height;
    const double scale = g->ds_setting.actor_visual / height;
    // The skin is scaled to the height in the settings: with actor_visual at 96 and a skin 192
    // pixels high the scale is 0.5, and 0.45 for a woman.
    EXPECT_DOUBLE_EQ(f.hero_skin_scale, partner.gender == gender_female ? scale * 0.9 : scale);
}

TEST_F(FinishTest, ItWobblesByATenthWhilePlayedAndHoldsStillWhilePaused)
{
    first_challenge(mode_speedrun);
    place(kind_of<obj_finish>(), 2000, floor_y - 48);
    hero_at(300, floor_y - 24);
    start(mode_speedrun);
    // This is a reference to the finish's own animation, so each step's new scale shows through
    // it; the finish must outlive the test.
    const AnimJelly& jelly = finish()->ds_anim_jelly;
    // Both start outside the expected range, so the first step replaces them.
    double low = 2, high = 0;
    for (int step = 0; step < 60; ++step) {
        steps(1);
        low = std::min(low, jelly.scale);
        high = std::max(high, jelly.scale);
    }
    EXPECT_DOUBLE_EQ(low, 0.9);
    EXPECT_DOUBLE_EQ(high, 1.1);
    g->pause = true;
    const double held = jelly.scale;
    steps(5);
    EXPECT_EQ(jelly.scale, held);
}

TEST_F(FinishTest, TheHangingFinishTiltsAndMeasuresItsChainToTheCeiling)
{
    Placement& ceiling = place(kind_of<obj_wall_static>(), 0, 0);
    ceiling.width = 3000;
    ceiling.height = 96;
    place(kind_of<obj_finish_air>(), 1500, 400);
    start(mode_stage);
    // The cast relies on the hanging finish being the only finish placed in this room.
    auto& f = static_cast<obj_finish_air&>(*finish());
    EXPECT_GE(f.angle, -15);
    EXPECT_LE(f.angle, 15);
    // The conversion cuts off any fraction, so only whole degrees pass: -7 does, -7.5 does not.
    EXPECT_EQ(f.angle, static_cast<int>(f.angle));
    // The ceiling reaches from 0 down to 96 and the finish hangs at 400, which makes a chain of
    // 304, give or take 4.
    EXPECT_NEAR(f.chain, 400 - 96, 4);
}

} // namespace
} // namespace qx3
