// The speedrun ghost replay: every try in the room is recorded from the hero's first held
// control, and a win without a paid respawn plays them all back behind the finish, the
// failed ones bursting where they ended and the winner handing over to the hero, in a loop.

#include "level/replay.h"
#include "presentation/particle_actor_replay.h"
#include "presentation/particle_debris.h"
#include "tests/level/level_fixture.h"

#include <algorithm>
#include <limits>

namespace qx3 {
namespace {

using test::LevelTest;

// Runs the hero through real speedruns, keeps his pose after each step the recorder would take,
// and checks the ghosts against those poses. `run_step` fills `poses`, `run_and_die` ends a try
// and files its last pose in `deaths`, `run_to_win` ends with a won try, and `until_playback`
// waits for the ghosts. `stand` is how many steps a ghost holds its first pose, and `hand_over`
// how many the hero is shown before the loop begins again. The last two tests check channels and
// tries alone, without a game.
constexpr int stand = 30, hand_over = 180;

class ReplayTest : public LevelTest {
protected:
    ReplayTest()
    {
        hero_at(300, floor_y - 24);
        place(kind_of<obj_finish>(), 1100, floor_y - 48);
        // Only the test that leaves the level goes to this room.
        g->add_room(test::room("menu"));
        first_challenge(mode_speedrun);
        start(mode_speedrun);
    }

    controller_replay& recorder() { return *g->first<controller_replay>(); }
    std::vector<particle_actor_replay*> ghosts() { return g->all<particle_actor_replay>(); }

    // One step holding right; the pose his draw left is kept while the recorder would take it
    // in the next step.
    void run_step()
    {
        hero()->_control_right = true;
        steps(1);
        // The clock stays at 0 until a control is held, and a winning step adds no pose, so
        // `poses` starts with the first moving pose and ends just before the win.
        if (g->speedrun_steps != 0 && !g->win && !g->crash)
            poses.push_back(g->ghost_pose);
    }
    // Runs right until the level is won; the tries' poses are kept in `poses`.
    void run_to_win()
    {
        // The limit ends a run that never reaches the finish; the check below then reports it.
        for (int n = 0; n < 400 && !g->win; ++n)
            run_step();
        ASSERT_TRUE(g->win);
        hero()->_control_right = false;
    }
    // Runs `n` steps, then dies with no respawn point (none kept, though he may have recorded
    // one on the way); the room starts again.
    void run_and_die(int n)
    {
        for (int k = 0; k < n; ++k)
            run_step();
        g->ds_respawn.respawn = false;
        kill_hero();
        // He died before the recorder's next step could take the pose his last draw left.
        poses.pop_back();
        // On a first try `n` must be at least 2: the pop leaves n - 1 poses, and the last of them
        // is where the ghost should burst. 20 steps leave 19 poses.
        deaths.push_back(poses.back());
        // The hero's return marks the restarted room, so the wait ends as soon as there is one.
        for (int k = 0; k < 200 && !hero(); ++k)
            steps(1);
        ASSERT_TRUE(hero()) << "the room restarts";
    }
    // Steps until the playback has made its ghosts.
    void until_playback()
    {
        for (int n = 0; n < 400 && ghosts().empty(); ++n)
            steps(1);
        ASSERT_FALSE(ghosts().empty());
    }

    // Runs on across deaths and restarts until a test clears it.
    std::vector<GhostPose> poses;
    // One entry for each death, in the order of the tries, so `deaths[k]` belongs to ghost k.
    std::vector<GhostPose> deaths;
};

// The position is read from the ghost itself, the frame and the scale from the pose it carries.
// The values must match to within rounding, because playback repeats recorded poses and does not
// blend between them.
void expect_pose(const particle_actor_replay& ghost, const GhostPose& p, int step)
{
    EXPECT_DOUBLE_EQ(ghost.x, p.x) << "step " << step;
    EXPECT_DOUBLE_EQ(ghost.y, p.y) << "step " << step;
    EXPECT_DOUBLE_EQ(ghost.pose.frame, p.frame) << "step " << step;
    EXPECT_DOUBLE_EQ(ghost.pose.xscale, p.xscale) << "step " << step;
}

TEST_F(ReplayTest, AFirstTryWonPlaysOneGhostTheCameraFollowsThenHandsOverToTheHero)
{
    run_to_win();
    const auto n = static_cast<int>(poses.size());
    ASSERT_GT(n, 30);
    until_playback();
    ASSERT_EQ(ghosts().size(), 1u);
    particle_actor_replay& ghost = *ghosts().front();
    EXPECT_TRUE(ghost.finish);
    EXPECT_EQ(g->view.follow, ghost.id());
    EXPECT_FALSE(hero()->visible);
    for (int step = 1; step <= stand + n; ++step) {
        // `until_playback` has already run the first step of the playback, so step 1 is checked
        // before the game moves on.
        if (step > 1)
            steps(1);
        // Steps count from 1: steps 1 to 30 show pose 0, step 31 shows pose 1, step 30 + n - 1
        // reaches the last pose and step 30 + n holds it once more.
        expect_pose(ghost, poses[static_cast<size_t>(std::clamp(step - stand, 0, n - 1))], step);
        ASSERT_TRUE(ghost.visible) << "step " << step;
    }
    for (int step = 1; step <= hand_over; ++step) {
        steps(1);
        ASSERT_FALSE(ghost.visible) << "the hero's turn, step " << step;
        ASSERT_TRUE(hero()->visible) << "the hero's turn, step " << step;
    }
    // One step past the hero's 180 is step 1 of the next round.
    steps(1);
    EXPECT_TRUE(ghost.visible) << "every ghost starts again";
    EXPECT_FALSE(hero()->visible);
    expect_pose(ghost, poses.front(), 1);
    // From step 1 these 30 steps lead to step 31, the first to show pose 1.
    steps(stand);
    expect_pose(ghost, poses[1], stand + 1);
}

TEST_F(ReplayTest, ThreeDeathsAndAWinPlayFourGhostsTheFailedOnesBurstingWhereHeDied)
{
    for (int n : {20, 35, 50})
        run_and_die(n);
    poses.clear();
    run_to_win();
    until_playback();
    EXPECT_EQ(recorder().ghost.size(), 4u);
    const auto all = ghosts();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(g->view.follow, all.back()->id()) << "the camera follows the winner";
    // Ghosts come in the order of the tries: 0 to 2 are the deaths and 3 is the win.
    for (size_t k = 0; k < all.size(); ++k)
        EXPECT_EQ(all[k]->finish, k == 3) << "ghost " << k;
    // With two caps each, the three failed ghosts should drop 6 hats in all, 3 of them with the
    // sprite counted by `hats`.
    for (particle_actor_replay* ghost : all)
        ghost->cap = {"s_cap_1", "s_cap_2"};
    const SpriteId hat = g->sprites.find("s_cap_2");
    const auto hats = [&] {
        const auto drops = g->all<particle_drop>();
        return std::count_if(drops.begin(), drops.end(),
                             [&](const particle_drop* d) { return d->sprite == hat; });
    };
    // The longest failed try kept 49 poses, so its ghost is done after step 30 + 49 = 79. The
    // playback is at step 1 here and these 82 steps take it to step 83, past every failed try but
    // still within the winner's longer run.
    steps(stand + 52);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FALSE(all[k]->visible) << "ghost " << k;
        EXPECT_DOUBLE_EQ(all[k]->x, deaths[k].x) << "ghost " << k << " bursts where he died";
    }
    EXPECT_TRUE(all[3]->visible);
    // Only the sum is fixed, whichever of the three sounds a burst makes.
    EXPECT_EQ(heard("snd_crash_1") + heard("snd_crash_2") + heard("snd_crash_3"), 3);
    EXPECT_EQ(hats(), 3) << "each failed ghost's hats fly off";
    EXPECT_EQ(g->count(kind_of<particle_drop>()), 6);
    EXPECT_EQ(g->count(kind_of<particle_meat>()), 2) << "meat only while none is about";
}

TEST_F(ReplayTest, AWinAfterAPaidRespawnPlaysNothing)
{
    for (int n = 0; n < 20; ++n)
        run_step();
    // A level starts at attempt 1, so 2 stands for a respawn within the same run. It is set after
    // the start, which would put it back.
    g->ds_respawn.attempt = 2;
    run_to_win();
    steps(hand_over + 30);
    EXPECT_TRUE(ghosts().empty());
    EXPECT_TRUE(hero()->visible);
}

TEST_F(ReplayTest, ThirtyStoredTriesKeepTheNewest29)
{
    // The clock starts in the first step, so k + 1 steps record k frames.
    for (int k = 1; k <= 30; ++k) {
        for (int n = 0; n <= k; ++n)
            run_step();
        // The flag alone ends the try here, with the hero left in place; the steps after it let
        // the recorder store the try before the room restarts.
        g->crash = true;
        steps(2);
        g->room_restart();
        steps(1);
    }
    const auto& kept = recorder().ghost;
    // Try k has k frames, so the frame counts tell which tries were kept: with try 1 gone, tries 2
    // to 30 make 29.
    ASSERT_EQ(kept.size(), 29u);
    EXPECT_EQ(kept.front()->frames(), 2) << "the first try is dropped";
    EXPECT_EQ(kept.back()->frames(), 30);
}

TEST_F(ReplayTest, StandingBeforeTheFirstControlRecordsNothing)
{
    steps(100);
    EXPECT_TRUE(recorder().record.empty());
    run_step();
    // The recorder takes a pose one step after it was drawn, so the first frame needs this extra
    // step.
    steps(1);
    ASSERT_EQ(recorder().record.frames(), 1);
    EXPECT_DOUBLE_EQ(recorder().record.x.front().value, poses.front().x)
        << "the try starts from his first moving pose";
    // He was placed at x = 300, so any other value shows that his standing pose was not taken.
    EXPECT_NE(poses.front().x, 300);
}

TEST_F(ReplayTest, LeavingForTheMenuDuringTheWaitCancelsThePlayback)
{
    run_to_win();
    steps(2);
    // The playback must still be waiting here, or leaving the room would have nothing to cancel.
    ASSERT_GT(recorder().timer[controller_replay::timer_playback], 0);
    g->room_goto("menu");
    steps(hand_over + 10);
    // The recorder can still be reached in the menu, so it outlives the level room, with its timer
    // stopped at -1.
    EXPECT_EQ(recorder().timer[controller_replay::timer_playback], -1);
    EXPECT_TRUE(ghosts().empty());
    EXPECT_TRUE(recorder().ghost.empty()) << "another room throws the tries away";
}

TEST_F(ReplayTest, TheSpeedrunRestartThrowsTheTriesAway)
{
    run_and_die(20);
    ASSERT_EQ(recorder().ghost.size(), 1u);
    run_and_die(20);
    EXPECT_EQ(recorder().ghost.size(), 2u) << "a restart after a death keeps them";
    // A restart alone would keep the tries, as the check above shows, so they have to be dropped
    // by this call.
    sc_replay_forget(*g);
    g->room_restart();
    steps(2);
    EXPECT_TRUE(recorder().ghost.empty());
    EXPECT_TRUE(recorder().record.empty());
}

TEST_F(ReplayTest, ADeathBeforeAnyControlStoresNoTryAndPlaysNoGhost)
{
    // No control has been held yet, so his record is still empty when he dies.
    kill_hero();
    for (int k = 0; k < 200 && !hero(); ++k)
        steps(1);
    ASSERT_TRUE(hero());
    EXPECT_TRUE(recorder().ghost.empty());
    run_to_win();
    until_playback();
    ASSERT_EQ(ghosts().size(), 1u) << "only the won try";
    EXPECT_TRUE(ghosts().front()->finish);
}

TEST(GhostChannel, KeepsRunsOfEqualValues)
{
    // `runs` lists what the values should shrink to, each run as its value and its length. Only
    // neighbours join: 1, 2, 2, 1 becomes {1, 1}, {2, 2}, {1, 1}, and the last 1 opens a run of
    // its own.
    struct Case {
        std::vector<double> values;
        Channel<double> runs;
    };
    for (const auto& [values, runs] : {
             Case{{}, {}},
             Case{{1}, {{1, 1}}},
             Case{{1, 1, 1}, {{1, 3}}},
             Case{{1, 2, 2, 1}, {{1, 1}, {2, 2}, {1, 1}}},
             Case{{0, -0.5, -0.5, -0.5, 4}, {{0, 1}, {-0.5, 3}, {4, 1}}},
         }) {
        Channel<double> c;
        for (double v : values)
            channel_add(c, v);
        EXPECT_EQ(c, runs) << values.size() << " values";
    }
}

TEST(GhostTry, IsWholeOnlyWithEqualChannelsOfFiniteRuns)
{
    GhostTry t;
    EXPECT_FALSE(ghost_try_whole(t)) << "empty";
    t.add({.x = 1, .jetpack = "s_jetpack_1"});
    t.add({.x = 2, .jetpack = "s_jetpack_1"});
    EXPECT_TRUE(ghost_try_whole(t));
    // Both frames carry the same name, so they share one run of length 2.
    EXPECT_EQ(t.jetpack.size(), 1u);
    GhostTry shorter = t;
    // Both poses left the angle at its default, so its single run covered 2 frames; cut to 1, this
    // channel is shorter than the others.
    shorter.angle.front().frames = 1;
    EXPECT_FALSE(ghost_try_whole(shorter));
    GhostTry endless = t;
    // The lengths still agree here, so the infinite value alone must fail the try.
    endless.y.front().value = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(ghost_try_whole(endless));
}

} // namespace
} // namespace qx3
