// The animation records: the hero's pose, hop, squash, tilt and victory dance in headless
// runs; walkers' and flyers' frames and the wobbles, pulses and pops on their records.

#include "presentation/animation.h"

#include "tests/world/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qx3 {
namespace {

// The hero standing on a floor across the room.
struct Floor : test::Level {
    // The floor's top is at 600 and the hero is placed at 576, half his 48 pixels higher, so he
    // starts with his feet on it.
    Floor() { wall(0, 600, 1280, 48); }
    actor& stand(double x = 640) { return hero(x, 576); }
};

TEST(HeroPose, AStandingHeroStaysUntilTheNextPoseBoundaryAfterHeStartsRunning)
{
    Floor l;
    auto& h = l.stand();
    l.steps(1);
    EXPECT_EQ(h.ds_anim_frame.tga, pose_stay);
    EXPECT_DOUBLE_EQ(h.ds_anim_frame.skin, h.ds_anim_frame.frame.stay);
    h._control_right = true;
    // The pose is chosen once in nine steps. Step 1 chose standing before the key went down, so
    // steps 2 to 9 still show it and step 10 is the first that can show the run.
    for (int step = 2; step <= 9; ++step) {
        l.steps(1);
        EXPECT_EQ(h.ds_anim_frame.tga, pose_stay) << "step " << step;
    }
    EXPECT_GT(h._hspeed, 0.05 * h.hspeed_max) << "running well before his pose shows it";
    l.steps(1);
    EXPECT_EQ(h.ds_anim_frame.tga, pose_run_right);
    EXPECT_DOUBLE_EQ(h.ds_anim_frame.skin, 1);
    EXPECT_EQ(h.ds_anim_frame.frame_sign, -1);
    // the hop lifts him 6, 5 ... 0 pixels and again
    std::vector<int> hop{h.ds_anim_frame.run_jump};
    // The hop repeats every seven steps and the run frame every nine, so they drift apart. The hop
    // is back at 6 on the seventh of these steps, while the frame changes only on the ninth, which
    // is the single step after the loop.
    for (int step = 0; step < 8; ++step) {
        l.steps(1);
        hop.push_back(h.ds_anim_frame.run_jump);
    }
    EXPECT_EQ(hop, (std::vector<int>{6, 5, 4, 3, 2, 1, 0, 6, 5}));
    l.steps(1);
    EXPECT_DOUBLE_EQ(h.ds_anim_frame.skin, 2) << "the next run frame, nine steps on";
}

TEST(HeroPose, ChoosesItsPoseFrameAndFacingFromContactsSpeedAndKeys)
{
    // `before` is the pose on the record when the choice is made. It matters when he leaves a
    // wall, where the same contacts and speed lead to different poses depending on the one he had.
    struct Case {
        const char* what;
        bool bottom, left, right, wall;
        double hspeed; // a share of the top speed
        bool hold_left, hold_right;
        int before, pose;
        double frame;
        int sign;
    };
    // The rows come in near pairs. 0.04 of the top speed still stands while 0.3 runs; a held key
    // runs at no speed only with a wall on that side. Off a wall, a held key picks the air pose,
    // and with no key he keeps the wall pose.
    const Case cases[] = {
        {"standing", true, false, false, false, 0, false, false, pose_stay, pose_stay, 0, -1},
        {"sliding to a stop", true, false, false, false, 0.04, false, false, pose_stay, pose_stay,
         0, -1},
        {"running right", true, false, false, false, 0.3, false, false, pose_stay, pose_run_right,
         1, -1},
        {"running left", true, false, false, false, -0.3, false, false, pose_stay, pose_run_left, 1,
         1},
        {"pushing a wall on his left", true, true, false, false, 0, true, false, pose_stay,
         pose_run_left, 1, 1},
        {"holding right in the open", true, false, false, false, 0, false, true, pose_stay,
         pose_stay, 0, -1},
        {"flying right", false, false, false, false, 0.3, false, false, pose_jump, pose_air_right,
         3, -1},
        {"flying left", false, false, false, false, -0.3, false, false, pose_jump, pose_air_left, 3,
         1},
        {"rising straight", false, false, false, false, 0, false, false, pose_stay, pose_jump, 3,
         -1},
        {"on a wall on his left", false, true, false, true, 0, false, false, pose_jump,
         pose_wall_left, 1, -1},
        {"on a wall on his right", false, false, true, true, 0, false, false, pose_jump,
         pose_wall_right, 1, 1},
        {"dropping off a left wall holding right", false, false, false, false, 0, false, true,
         pose_wall_left, pose_air_right, 3, -1},
        {"dropping off a left wall holding left", false, false, false, false, 0, true, false,
         pose_wall_left, pose_air_left, 3, 1},
        {"dropping off a right wall holding nothing", false, false, false, false, 0, false, false,
         pose_wall_right, pose_wall_right, 1, 1},
    };
    for (const Case& c : cases) {
        test::Level l;
        auto& h = l.hero(640, 300);
        // The record is set up first and the earlier pose written over it afterwards; in the other
        // order the setup could replace the pose that the case depends on.
        sc_anim_actor_frame_set(h);
        h.ds_anim_frame.tga = c.before;
        h._bottom = c.bottom;
        h._left = c.left;
        h._right = c.right;
        h._wall = c.wall;
        h._hspeed = c.hspeed * h.hspeed_max;
        h._control_left = c.hold_left;
        h._control_right = c.hold_right;
        sc_anim_actor_frame(h);
        EXPECT_EQ(h.ds_anim_frame.tga, c.pose) << c.what;
        EXPECT_DOUBLE_EQ(h.ds_anim_frame.skin, c.frame) << c.what;
        EXPECT_EQ(h.ds_anim_frame.frame_sign, c.sign) << c.what;
    }
}

// What the window shows of a hero who ran one way for a second on a floor.
Picture running(bool left)
{
    Floor l;
    test::add_art(*l.g);
    l.g->ds_actor.add("runner").skin = "s_actor_3";
    l.g->ds_actor.current = "runner";
    auto& h = l.stand();
    (left ? h._control_left : h._control_right) = true;
    // Both directions run for the same number of steps from the same start, so the hop and the run
    // frame are at the same point in the two pictures and only the direction differs.
    l.steps(59);
    return test::picture(*l.g);
}

TEST(HeroPose, RunningLeftHeIsTheMirrorImageOfHimRunningRight)
{
    const Picture right = running(false), left = running(true);
    ASSERT_FALSE(right.empty());
    // he started in the middle of the room, which the picture shows whole: x mirrors to
    // the width less x
    long differ = 0, mirrored_differ = 0;
    // Column 0 would mirror to column `width`, one past the last, so x starts at 1. In a picture
    // 1280 wide, column 600 is compared with column 680.
    for (int y = 0; y < right.height; ++y)
        for (int x = 1; x < right.width; ++x) {
            differ += right.color_at(x, y) != left.color_at(x, y);
            mirrored_differ += right.color_at(x, y) != left.color_at(right.width - x, y);
        }
    EXPECT_GT(differ, 500) << "he faces his way";
    // At most a twentieth of the plain difference may remain: if 2000 pixels differ unmirrored,
    // fewer than 100 may differ once mirrored. The check above keeps this limit from shrinking to
    // nothing.
    EXPECT_LT(mirrored_differ, differ / 20) << "the one the mirror of the other, but for edges";
}

TEST(HeroSquash, LandingFromAHardFallSquashesTo1_4AndRecoversIn20Steps)
{
    Floor l;
    auto& h = l.hero(640, 100);
    int landed = -1;
    // The loop ends on the first step with floor under him. Had he not landed in 120 steps,
    // `landed` would stay -1 and the assertion after the loop would stop the test.
    for (int step = 0; step < 120 && landed < 0; ++step) {
        // The squash depends on the speed he brought into the landing step, so it is read before
        // the step runs.
        const double falling = h.vspeed;
        l.steps(1);
        if (!h._bottom) {
            EXPECT_DOUBLE_EQ(h.ds_anim_worm.scale, 1) << "falling does not stretch";
            continue;
        }
        landed = step;
        EXPECT_GE(falling, h.vspeed_max / 2) << "a hard landing";
    }
    ASSERT_GE(landed, 0);
    EXPECT_DOUBLE_EQ(h.ds_anim_worm.scale, 1.4);
    // The squash has 0.4 to lose in 20 steps. Checking after 19 and again after 20 pins the end to
    // one step, not just to some time before it.
    l.steps(19);
    EXPECT_GT(h.ds_anim_worm.scale, 1);
    l.steps(1);
    EXPECT_DOUBLE_EQ(h.ds_anim_worm.scale, 1);
}

TEST(HeroSquash, ASlowerStopSquashesInProportionAndRisingStretches)
{
    struct Case {
        double before, now;
        bool bottom, top;
        double scale;
    };
    // A stop squashes by 0.4 times the lost speed over 16, and by no more than 0.4: 8 gives 1 +
    // 0.4 * 8 / 16 = 1.2, while 16 and 32 both give 1.4. Hitting a ceiling at -8 counts like a
    // landing at 8. Without a contact, the same loss of speed leaves the scale at 1.
    for (auto [before, now, bottom, top, scale] :
         {Case{32, 0, true, false, 1.4}, Case{16, 0, true, false, 1.4},
          Case{8, 0, true, false, 1.2}, Case{-8, 0, false, true, 1.2}, Case{8, 0, false, false, 1},
          Case{0, 0, true, false, 1}}) {
        test::Level l;
        auto& h = l.hero(640, 300);
        h._bottom = bottom;
        h._top = top;
        sc_anim_worm(h, now, before);
        EXPECT_DOUBLE_EQ(h.ds_anim_worm.scale, scale) << before << " to " << now;
    }
    test::Level l;
    auto& h = l.hero(640, 300);
    // Twelve changes of 0.02 bring the scale from 1 to 0.76, and a thirteenth would give 0.74,
    // beyond the bound of 0.75. After 13 calls the expected value is therefore still 0.76.
    for (int step = 0; step < 13; ++step)
        sc_anim_worm(h, -h.vspeed_max, -h.vspeed_max);
    EXPECT_DOUBLE_EQ(h.ds_anim_worm.scale, 0.76) << "stretching by 0.02 a step toward 0.75";
}

TEST(HeroTilt, LeansWithHisSpeedAndSwingsUnderAStickyCeiling)
{
    struct Case {
        bool bottom;
        double share, angle; // the speed as a share of the top speed
    };
    // On the ground the angle is 16 times the share, held within 8 either way: 0.25 gives 4, and
    // -1 gives -8 instead of -16. In the air both numbers double, so 0.25 gives 8 and -1 gives
    // -16.
    for (auto [bottom, share, angle] :
         {Case{true, 0.25, 4}, Case{true, 0.5, 8}, Case{true, -1, -8}, Case{false, 0.25, 8},
          Case{false, -1, -16}, Case{false, 0, 0}}) {
        test::Level l;
        auto& h = l.hero(640, 300);
        h._bottom = bottom;
        h._hspeed = share * h.hspeed_max;
        sc_anim_actor_angle(h);
        EXPECT_DOUBLE_EQ(h.ds_anim_angle.angle, angle) << bottom << " " << share;
    }
    test::Level l;
    auto& h = l.hero(640, 300);
    h._stick_top = true;
    h._control_right = true;
    std::vector<double> swing;
    // The angle moves 2 a call: the eighth call, index 7, reaches 16, the ninth only turns him
    // round, and the tenth gives 14. From there -16 comes at index 24, so 40 calls take in both
    // ends.
    for (int step = 0; step < 40; ++step) {
        sc_anim_actor_angle(h);
        swing.push_back(h.ds_anim_angle.angle);
    }
    EXPECT_EQ(*std::max_element(swing.begin(), swing.end()), 16);
    EXPECT_EQ(*std::min_element(swing.begin(), swing.end()), -16);
    EXPECT_EQ(swing[7], 16);
    EXPECT_EQ(swing[8], 16) << "at the end of the swing he turns back";
    EXPECT_EQ(swing[9], 14);
    h._control_right = false;
    // From 5 the angle goes 3, 1, 0. The last change is cut to 1, since a full 2 would carry him
    // past upright to -1 and leave him wavering.
    h.ds_anim_angle.angle = 5;
    sc_anim_actor_angle(h);
    sc_anim_actor_angle(h);
    EXPECT_DOUBLE_EQ(h.ds_anim_angle.angle, 1);
    sc_anim_actor_angle(h);
    EXPECT_DOUBLE_EQ(h.ds_anim_angle.angle, 0) << "let go, he hangs straight";
}

TEST(VictoryDance, HeHopsInPlaceAimingDownAheadAndLetsGoOfJumpBetweenHops)
{
    // A sign of -1 faces right and 1 faces left. The two aims mirror each other about the
    // vertical: 180 - (-30) = 210.
    for (auto [sign, aim] : {std::pair{-1, -30.0}, std::pair{1, 210.0}}) {
        Floor l;
        auto& h = l.stand();
        l.steps(2);
        h.ds_anim_frame.frame_sign = sign;
        h.ds_anim_frame.frame_timer = 1000; // keep his facing through the dance
        l.g->win = true;
        const double x = h.x;
        bool hopped = false, rested = false;
        // These 600 steps have to stay below the 1000 given to the frame timer, or a new pose
        // choice could change the facing that the aim is checked against.
        for (int step = 0; step < 600; ++step) {
            l.steps(1);
            // He stands at 576, so only a rise of more than 6 pixels counts as a hop and small
            // shifts on the floor do not.
            hopped |= h.y < 570;
            // Floor contact alone does not mean he is resting, because a jump may still be counted
            // while his feet are down. Only with both conditions met must the button be up.
            const bool between = h._bottom && h.ds_anim_finish.jump == 0;
            // Remembered so that the test fails if no rest ever came; the check on the button
            // would then never have run.
            rested |= between;
            if (between) {
                EXPECT_FALSE(h._control_jump) << "standing between hops";
            }
            EXPECT_DOUBLE_EQ(h._hspeed, 0);
        }
        EXPECT_TRUE(hopped);
        EXPECT_TRUE(rested);
        EXPECT_DOUBLE_EQ(h.x, x) << "in place";
        EXPECT_DOUBLE_EQ(h.weapon_angle, aim) << "facing " << sign;
    }
}

TEST(Jelly, SwingsBetweenItsBoundsTakingTenthOfItsAmplitudeAStep)
{
    auto g = test::fresh_game();
    AnimJelly j;
    sc_anim_jelly_set(*g, j, 0.2, 0.02);
    EXPECT_GE(j.scale, 0.8);
    EXPECT_LE(j.scale, 1.2);
    // Drives the swing to its top, so that the wave below starts from a known point wherever the
    // setup began. The exact comparison ends the loop only because the scale lands on the bound
    // itself; a swing that merely came near 1.2 would spin here forever.
    while (j.scale != 1.2)
        sc_anim_jelly(j);
    std::vector<double> wave;
    for (int step = 0; step < 40; ++step)
        wave.push_back(sc_anim_jelly(j));
    // Index 18 is the nineteenth call down from the top: 1.2 - 19 * 0.02 = 0.82. One more call
    // reaches 0.8.
    EXPECT_DOUBLE_EQ(wave[18], 0.82);
    EXPECT_EQ(wave[19], 0.8) << "down in 20 steps";
    EXPECT_EQ(wave[39], 1.2) << "and up in 20";
    EXPECT_EQ(*std::min_element(wave.begin(), wave.end()), 0.8);
    EXPECT_EQ(*std::max_element(wave.begin(), wave.end()), 1.2);
}

TEST(Pulses, SelectPulsesBobStaysWithinItsSwingAndTheBadgePopsIn)
{
    AnimSelect s;
    sc_anim_select_set(s);
    std::vector<double> pulse;
    for (int call = 0; call < 100; ++call)
        pulse.push_back(sc_anim_select(s));
    // The way from one bound to the other takes 40 calls for 0.1, or 0.0025 a call. The first 20
    // calls therefore cover 0.05, which is the way from a resting scale of 1 to the top.
    EXPECT_EQ(pulse[19], 1.05);
    EXPECT_GT(pulse[58], 0.95);
    EXPECT_EQ(pulse[59], 0.95) << "40 calls down";
    EXPECT_EQ(pulse[99], 1.05) << "and 40 up";

    auto g = test::fresh_game();
    AnimItem item;
    sc_anim_item_set(*g, item, 24, 2);
    EXPECT_GE(item.coord, 0);
    EXPECT_LE(item.coord, 24);
    double low = 0, high = 0;
    // The bob turns only after it has passed 24, so it can overshoot by up to one change of 2:
    // from 23 it goes to 25 and then back. A full round takes about 52 calls, so 200 reach both
    // ends from any start.
    for (int call = 0; call < 200; ++call) {
        const double c = sc_anim_item(item);
        low = std::min(low, c);
        high = std::max(high, c);
    }
    EXPECT_LE(high, 26);
    EXPECT_GT(high, 24);
    EXPECT_GE(low, -26);
    EXPECT_LT(low, -24);

    AnimEquip badge;
    sc_anim_equip_set(badge);
    EXPECT_EQ(sc_anim_equip(badge), (std::pair{1.0, 1.0})) << "at rest it stays";
    sc_anim_equip_max(badge);
    EXPECT_DOUBLE_EQ(badge.alpha, 0);
    // Scale and alpha arrive together: the first call gives 4.5 and 0.125, and the eighth gives 1
    // and 1, the resting values checked above.
    for (int call = 1; call <= 8; ++call) {
        const auto [scale, alpha] = sc_anim_equip(badge);
        EXPECT_DOUBLE_EQ(scale, 5 - 0.5 * call);
        EXPECT_DOUBLE_EQ(alpha, call / 8.0);
    }
}

// An instance with nothing of its own but the money display, so the pop is tested without a real
// balance on the screen.
class balance_stand_in : public Instance, public MoneyDisplay {
public:
    QX3_KIND(balance_stand_in, Instance)
};

TEST(MoneyPop, PopsTheSlotOfThatMoneyInEveryBalanceDisplay)
{
    test::Level l;
    auto& a = l.g->create<balance_stand_in>(0, 0);
    auto& b = l.g->create<balance_stand_in>(0, 0);
    // Both slots now show the same money, which tells popping the first match from popping every
    // match. The other display keeps its default slots, where crystals come second.
    b.ds_anim_money.type = {money_crystal, money_crystal};
    l.hero(100, 100);
    sc_anim_ui_money(*l.g, money_crystal);
    EXPECT_EQ(a.ds_anim_money.scale, (std::array{1.0, 1.8}));
    EXPECT_EQ(b.ds_anim_money.scale, (std::array{1.8, 1.0})) << "only the first slot";
    sc_anim_ui_money(*l.g, money_video);
    EXPECT_EQ(a.ds_anim_money.scale, (std::array{1.0, 1.8})) << "a money it does not show";
}

// A walker on a sheet of `frames` frames, standing active on the ground.
Entity& walker(test::Level& l, int frames)
{
    const std::string name = "s_test_walker_" + std::to_string(frames);
    auto& w = l.g->create<Entity>(640, 300);
    w.sprite = l.g->sprites.add({name, 48, 48, 24, 48, frames, {}});
    w.hspeed_max = 8;
    // This has to follow the sprite, because the kind of record depends on the sheet's length: 8
    // frames give kind_ground and 4 give kind_actor.
    sc_anim_ground_frame_set(w);
    w._bottom = true;
    w._status = status_active;
    return w;
}

TEST(WalkerFrames, AnEightFrameWalkerStrikesAndRestsInRunsOf12Or36)
{
    test::Level l;
    Entity& w = walker(l, 8);
    EXPECT_EQ(w.ds_anim_frame.type, kind_ground);
    EXPECT_EQ(w.ds_anim_frame.run_jump_def, 8);
    EXPECT_DOUBLE_EQ(w.ds_anim_frame.frame.wall, 3);
    // Each entry is an unbroken stretch of calls with the same attack flag, and its length.
    std::vector<std::pair<bool, int>> runs;
    for (int step = 0; step < 2000; ++step) {
        sc_anim_ground_frame(w);
        const bool attack = w.ds_anim_frame.attack;
        // The sheet's second half holds the strike, so a skin of 2 is drawn as frame 2 at rest and
        // as frame 6 while striking.
        EXPECT_DOUBLE_EQ(w.ds_anim_frame.frame_index, w.ds_anim_frame.skin + (attack ? 4 : 0));
        if (runs.empty() || runs.back().first != attack)
            runs.push_back({attack, 0});
        ++runs.back().second;
    }
    ASSERT_GT(runs.size(), 20u);
    EXPECT_TRUE(runs.front().first) << "an active walker strikes at once";
    bool short_run = false, long_run = false;
    // The last stretch is left out, since the end of the 2000 calls may have cut it short of 12 or
    // 36.
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
        EXPECT_TRUE(runs[k].second == 12 || runs[k].second == 36) << "run " << k;
        short_run |= runs[k].second == 12;
        long_run |= runs[k].second == 36;
    }
    EXPECT_TRUE(short_run && long_run);

    // Sleep has to begin during a strike for the next check to mean anything, so the walker is
    // first run until it strikes.
    while (!w.ds_anim_frame.attack)
        sc_anim_ground_frame(w);
    w._status = status_sleep;
    // 100 calls outlast the longest run of 36, so a strike that was still being timed would have
    // ended by now.
    for (int step = 0; step < 100; ++step)
        sc_anim_ground_frame(w);
    EXPECT_TRUE(w.ds_anim_frame.attack) << "put to sleep mid-strike, it holds the strike";

    Entity& asleep = walker(l, 8);
    asleep._status = status_sleep;
    for (int step = 0; step < 100; ++step)
        sc_anim_ground_frame(asleep);
    EXPECT_FALSE(asleep.ds_anim_frame.attack) << "an inactive walker starts none";
}

TEST(WalkerFrames, AWalkerOnAHeroSheetRunsOnItsPoseFramesAsTheHeroDoes)
{
    test::Level l;
    Entity& w = walker(l, 4);
    EXPECT_EQ(w.ds_anim_frame.type, kind_actor);
    w._hspeed = 8;
    std::vector<double> drawn;
    // 27 calls are three run frames of nine calls each; the first call of each, at 0, 9 and 18,
    // shows 1, 2 and then 0.
    for (int step = 0; step < 27; ++step) {
        sc_anim_ground_frame(w);
        drawn.push_back(w.ds_anim_frame.frame_index);
    }
    EXPECT_EQ(drawn[0], 1);
    EXPECT_EQ(drawn[9], 2);
    EXPECT_EQ(drawn[18], 0);
    EXPECT_FALSE(w.ds_anim_frame.attack);
    w._bottom = false;
    w._wall = w._left = true;
    w._hspeed = 0;
    // Nine calls are sure to cross a pose boundary, so the new wall contact has been taken up
    // whatever the timer stood at.
    for (int step = 0; step < 9; ++step)
        sc_anim_ground_frame(w);
    EXPECT_EQ(w.ds_anim_frame.frame_index, 1) << "its wall frame";
}

TEST(FlyerFrames, PlayWhileActiveAndFaceTheWayTheyMove)
{
    test::Level l;
    auto& f = l.g->create<Entity>(640, 300);
    f.sprite = l.g->sprites.add({"s_test_flyer", 48, 48, 24, 24, 2, {}});
    sc_anim_fly_frame_set(f);
    f._status = status_active;
    f.hspeed = 3;
    // The frame advances 0.08 a call, so 13 calls give 1.04. Another 12 bring it to 2, which is
    // past the end of a two-frame sheet, and it returns to 0.
    for (int step = 0; step < 13; ++step)
        sc_anim_fly_frame(f);
    EXPECT_NEAR(f.frame, 1.04, 1e-9);
    EXPECT_EQ(f.frame_sign, -1);
    for (int step = 0; step < 12; ++step)
        sc_anim_fly_frame(f);
    EXPECT_DOUBLE_EQ(f.frame, 0) << "past its last frame it starts again";
    l.g->pause = true;
    f.hspeed = -3;
    sc_anim_fly_frame(f);
    EXPECT_EQ(f.frame_sign, -1) << "paused, it keeps its facing";
    l.g->pause = false;
    // Asleep, the flyer still turns to its speed but its frames stand still: the sign becomes 1
    // while the frame stays at 0 and does not move on to 0.08.
    f._status = status_sleep;
    sc_anim_fly_frame(f);
    EXPECT_EQ(f.frame_sign, 1);
    EXPECT_DOUBLE_EQ(f.frame, 0);
}

} // namespace
} // namespace qx3
