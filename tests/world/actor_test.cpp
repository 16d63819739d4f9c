// The hero object: health by mode, the order of his step, falling out of the room, his
// footsteps, the jetpack's hue, the ghost pose his drawing writes, and his desktop keys.

#include "combat/obj_meat.h"
#include "tests/hearing.h"
#include "tests/world/level.h"
#include "ui/movement_controls.h"
#include "ui/playing_screen.h"
#include "world/obj_trap.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx3 {
namespace {

using Log = std::vector<std::string>;

// Each case gets a level of its own, and the mode is set before hero() makes him: the checks
// follow with no step between, so his health has to be settled while he is being created. With no
// mode, both his health and its maximum are infinite.
TEST(Hero, HealthFollowsTheModeAndIsUnboundedBeforeAnyMode)
{
    struct Case {
        int mode;
        double health;
    };
    for (auto [mode, health] : {Case{none, infinite}, Case{mode_stage, 100}, Case{mode_intro, 200},
                                Case{mode_speedrun, 11}, Case{mode_arena, 100}}) {
        test::Level l;
        l.g->game_mode = mode;
        auto& h = l.hero(100, 100);
        EXPECT_DOUBLE_EQ(h._health, health) << "mode " << mode;
        EXPECT_DOUBLE_EQ(h.health_max, health);
        EXPECT_DOUBLE_EQ(h._shield, 0);
        EXPECT_EQ(h.width, 44);
        EXPECT_FALSE(h._control_jump);
    }
}

// The hero table's entry of a heroine who bleeds, chosen as the hero to play.
void play_heroine(Game& g)
{
    // The second 80 after the name is what the scale checks rest on: the skin is fitted from the
    // sprite's height, so changing it here changes the expected skin_scale and weapon_y.
    g.sprites.add({"s_test_heroine", 40, 80, 20, 80, 6, {}});
    ActorEntry& e = g.ds_actor.add("heroine");
    e.skin = "s_test_heroine";
    e.blood = 8092671;
    e.gender = gender_female;
    e.cap = {"s_cap_6"};
    g.ds_actor.current = "heroine";
}

TEST(Hero, WearsTheSkinBloodAndGenderOfTheHeroHePlays)
{
    test::Level l;
    play_heroine(*l.g);
    auto& h = l.hero(100, 100);
    EXPECT_EQ(h.sprite, l.g->sprites.find("s_test_heroine"));
    EXPECT_EQ(h.mark, 8092671);
    EXPECT_EQ(h.gender, gender_female);
    // The height of 80 gives 96 / 80 = 1.2, and times 0.9 that makes 1.08. The weapon then sits at
    // 0.16 * 1.08 * 80 = 13.824.
    EXPECT_DOUBLE_EQ(h.skin_scale, 96.0 / 80 * 0.9);
    EXPECT_DOUBLE_EQ(h.weapon_y, 0.16 * h.skin_scale * 80);
    EXPECT_EQ(h.cap, std::vector<std::string>{"s_cap_6"});
}

// The stand-ins the hero calls, in the order one step of his calls them.
Log one_step(test::Level& l)
{
    Log log;
    l.g->hook_log = &log;
    l.steps(1);
    // The log is a local, so the game has to let go of it before the function returns; a later
    // step would otherwise write through a dead pointer.
    l.g->hook_log = nullptr;
    return log;
}

TEST(Hero, HisStepRunsInItsOrderAndHisDrawWritesTheGhostPose)
{
    test::Level l;
    play_heroine(*l.g);
    l.wall(0, 600, 1280, 48);
    l.hero(400, 576);
    // He is placed with his feet on the floor (576 + 24 = 600), and two steps pass before the
    // logged one, so the log covers a step of plain standing.
    l.steps(2);
    // his step asks nothing of routines still to come
    const Log step{};
    EXPECT_EQ(one_step(l), step);
    const actor& h = *l.g->first<actor>();
    EXPECT_DOUBLE_EQ(l.g->ghost_pose.x, h.x) << "his draw leaves his pose for the ghost";
    EXPECT_DOUBLE_EQ(l.g->ghost_pose.xscale,
                     h.skin_scale * h.ds_anim_worm.scale * h.ds_anim_frame.frame_sign);
    // No key is pressed from here on, so a raised _control_jump can come only from the hero's own
    // step reacting to the win.
    l.g->win = true;
    EXPECT_EQ(one_step(l), step);
    EXPECT_TRUE(h._control_jump) << "won, he dances";
}

// The order shows in the speeds one step leaves: his movement adds gravity to his own
// speed, the wall collision then hands that speed to the engine, and the room bounds last
// stop his own speed at the room's top without taking back what the engine was handed.
TEST(Hero, HisMovementThenTheWallCollisionThenTheRoomBoundsRunInThatOrder)
{
    test::Level l;
    // Nothing lies under him, so gravity is the one thing that changes his speed between the two
    // steps.
    auto& h = l.hero(400, 300);
    l.steps(1);
    const double falling = h._vspeed;
    l.steps(1);
    EXPECT_GT(h._vspeed, falling) << "his movement ran";
    EXPECT_DOUBLE_EQ(h.vspeed, h._vspeed) << "the collision handed on the moved speed";

    test::Level top;
    // At y 10 the upper half of his 48 px body reaches to -14, above the room's top, and he is
    // still rising at 10. The two speeds must then differ: _vspeed is zeroed by the bounds, while
    // vspeed keeps the negative value handed on before. Running the bounds ahead of the collision
    // would leave both at 0.
    auto& j = top.hero(400, 10);
    j._vspeed = -10;
    top.steps(1);
    EXPECT_DOUBLE_EQ(j._vspeed, 0) << "the room bounds stopped him at the top, last";
    EXPECT_LT(j.vspeed, 0) << "after the collision had handed on his rising speed";
}

TEST(Hero, PausedHeDoesNothingButAfterTheWinHeStaysInvulnerable)
{
    test::Level l;
    auto& h = l.hero(400, 300);
    // The pause comes before his first step, so y stays at exactly 300 and whatever else has
    // changed was done despite the pause.
    sc_pause(*l.g, true);
    l.g->win = true;
    EXPECT_EQ(one_step(l), Log{});
    EXPECT_DOUBLE_EQ(l.g->ghost_pose.x, h.x) << "drawn while paused, his pose is still left";
    EXPECT_DOUBLE_EQ(h.y, 300);
    EXPECT_EQ(h.damage_shield, 2);
}

TEST(Hero, FallingOutOfTheRoomKillsHimAsATrapDoes)
{
    test::Level l;
    l.hero(400, 300);
    int fell = 0;
    // He is looked up anew in each round because his death destroys him and a kept reference would
    // dangle. The limit of 120 ends the loop if he never dies.
    for (; l.g->first<actor>() && fell < 120; ++fell)
        l.steps(1);
    EXPECT_EQ(l.g->first<actor>(), nullptr) << "he died";
    EXPECT_TRUE(l.g->crash);
    EXPECT_EQ(l.g->count(kind_of<obj_meat>()), 3) << "his meat thrown once";
}

TEST(Hero, LandingPlaysOneFootstepUnlessAWallTouchesHim)
{
    for (bool beside_wall : {false, true}) {
        test::Level l;
        l.wall(0, 600, 1280, 48);
        // Its left face at 422 is his x of 400 plus half his width of 44, so he brushes the wall
        // all the way down without being pushed aside.
        if (beside_wall)
            l.wall(422, 0, 48, 600);
        auto& h = l.hero(400, 400);
        const AudioRecorder& heard = test::listen(*l.g);
        auto sounds_of_one_step = [&] {
            const size_t before = heard.heard().size();
            l.steps(1);
            return heard.heard().size() - before;
        };
        // The value -1 means he has not landed yet, which keeps a silent landing (0, the case
        // beside the wall) apart from never landing within the 60 steps.
        long landing_sounds = -1;
        for (int s = 0; s < 60 && landing_sounds < 0; ++s) {
            const size_t sounds = sounds_of_one_step();
            if (h._bottom)
                landing_sounds = static_cast<long>(sounds);
        }
        EXPECT_EQ(landing_sounds, beside_wall ? 0 : 1) << "beside a wall: " << beside_wall;
        if (landing_sounds == 1) {
            // rfind with position 0 matches at the start of the name alone, so this is a prefix
            // test that accepts whichever walking sound was picked.
            EXPECT_EQ(heard.heard().back().sound.rfind("snd_walk_", 0), 0u);
        }
        EXPECT_EQ(h._right, beside_wall);
        EXPECT_EQ(sounds_of_one_step(), 0u);
    }
}

TEST(Hero, TheExhaustHueSwingsBetweenItsBoundsEveryVisibleStep)
{
    test::Level l;
    auto& h = l.hero(400, 300);
    // Starting half a unit below the upper bound and rising brings the turn early, leaving most of
    // the 400 steps for the way down.
    h.ds_jetpack.color = 127.5;
    h.ds_jetpack.color_sign = 1;
    double low = 128, high = 0;
    bool flipped = false;
    for (int s = 0; s < 400; ++s) {
        l.steps(1);
        low = std::min(low, h.ds_jetpack.color);
        high = std::max(high, h.ds_jetpack.color);
        flipped |= h.ds_jetpack.color_sign < 0;
        // He is lifted back after each step; left to fall he would drop out of the room and die,
        // and h would dangle.
        h.y = 300;
    }
    EXPECT_TRUE(flipped);
    EXPECT_LE(high, 128);
    EXPECT_LT(low, 127.5);
    EXPECT_GE(low, 0);
}

TEST(HeroKeys, TheTouchControlsKeysDriveHisFlags)
{
    test::Level l;
    l.wall(0, 600, 1280, 48);
    auto& h = l.hero(400, 576);
    sc_playing_screen_ensure(*l.g);
    // The second call must find the controls already there, hence a count of one below.
    sc_playing_screen_ensure(*l.g);
    EXPECT_EQ(l.g->count(kind_of<control_right>()), 1);
    l.g->input.key_down(39);
    l.steps(1);
    EXPECT_TRUE(h._control_right);
    EXPECT_TRUE(h._control_right_down);
    l.steps(1);
    EXPECT_TRUE(h._control_right);
    // The _down flag lasts for the one step of the press, while _control_right stays up as long as
    // the key is held.
    EXPECT_FALSE(h._control_right_down);
    EXPECT_GT(h.hspeed, 0);
    l.g->input.key_up(39);
    l.g->input.key_down(38);
    l.steps(1);
    EXPECT_FALSE(h._control_right);
    EXPECT_TRUE(h._control_jump);
}

TEST(HeroRoom, PlacedWallsTakeTheSizeOfTheirRectangle)
{
    auto g = test::fresh_game();
    g->sprites.add({"s_obj_wall", 48, 48, 0, 0, 1, {}});
    RoomData r = test::room("walls", 1280, 720);
    Placement& p = test::put(r, kind_of<obj_wall_static>(), 0, 600);
    p.width = 1280;
    p.height = 48;
    test::put(r, kind_of<actor>(), 400, 500);
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("walls"));
    auto* floor = g->all<obj_wall_static>().at(0);
    EXPECT_DOUBLE_EQ(floor->width, 1280);
    EXPECT_DOUBLE_EQ(floor->box().right, 1280);
    EXPECT_EQ(g->view.follow_kind, no_kind) << "the hero leaves the view to the room";
    EXPECT_EQ(g->count(kind_of<control_jump>()), 0) << "a plain room builds no screen";
    // He comes down at x 400, far beyond the 48 px the sprite alone would cover, so his landing
    // shows that the whole rectangle is solid.
    test::steps(*g, 60);
    EXPECT_TRUE(g->all<actor>().at(0)->_bottom);
}

TEST(HeroRoom, TheWallsTestRoomBuildsThePlayingScreenItHasNoLevelControllerFor)
{
    auto g = test::fresh_game();
    // This room is read from the source tree, so the outcome also depends on the room's file;
    // room_error() is printed if it cannot be entered.
    g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
    ASSERT_TRUE(g->enter_room("walls_test")) << g->room_error();
    EXPECT_EQ(g->count(kind_of<control_jump>()), 1);
}

} // namespace
} // namespace qx3
