// The level camera: its zoom table and the tags that choose a zoom, the view's size, shake,
// bounds and tilt, the map view's pause, the cinema bars and the plain views of rooms without
// a camera.

#include "engine/camera.h"
#include "presentation/camera.h"
#include "presentation/particle_cinema.h"
#include "tests/harness.h"
#include "tests/level/level_fixture.h"
#include "world/pause.h"

#include <cmath>
#include <filesystem>

namespace qx3 {
namespace {

using test::LevelTest;

// The helpers read the live game through g on each call, so a value needed for a later comparison
// has to be saved before the next step or camera call.
class CameraTest : public LevelTest {
protected:
    // At 1600 px wide and a zoom of 1.4 the view spans 2240 px, so x = 1500 is beyond half of that
    // (1120) and the view can centre on the hero without meeting the room's left edge.
    CameraTest() { hero_at(1500, floor_y - 24); }
    // A speedrun level: it plays at once, with the playing screen's controls.
    void play()
    {
        first_challenge(mode_speedrun);
        start(mode_speedrun);
    }
    CameraRecord& cam() { return g->camera; }
    double zoom() { return g->camera.scale.scale; }
    ZoomTag tag() { return g->camera.scale.tag; }
    // The hero moving as the camera sees him, held so for one camera step.
    void hero_moves(double vspeed)
    {
        // The sideways speed is cleared so that only the given vertical speed can decide the tag.
        hero()->hspeed = 0;
        hero()->vspeed = vspeed;
    }
    double view_centre_x() { return g->view.x + g->view.width / 2; }
    double view_centre_y() { return g->view.y + g->view.height / 2; }
};

TEST_F(CameraTest, TheZoomTableWidensOnNarrowScreens)
{
    struct Case {
        int sW;
        double factor;
    };
    // One entry per tag index up to zoom_tags, as they stand before the narrow-screen factor. The
    // array must grow with zoom_tags, or the loop below reads past its end.
    const double tags[] = {1.4, 1.65, 2, 1.4, 2, 2, 3.2};
    // 854 px is the widest screen checked at the limit and still has factor 1. At 640 px the
    // factor is sqrt(854 / 640) = 1.155, which turns a zoom of 1.4 into 1.617.
    for (auto [sW, factor] : {Case{1280, 1}, {854, 1}, {640, std::sqrt(854.0 / 640)}}) {
        g->sW = sW;
        // The setup reads sW, so it has to run again after each change of width.
        sc_camera_setup(*g);
        for (size_t t = 0; t < zoom_tags; ++t)
            EXPECT_DOUBLE_EQ(cam().config[t], tags[t] * factor) << "sW " << sW << " tag " << t;
        EXPECT_DOUBLE_EQ(cam().speed, 12 * factor);
        EXPECT_DOUBLE_EQ(zoom(), 1.4 * factor) << "it starts at the sleep zoom";
        // A larger zoom shows more of the room: 1280 px at 1.4 gives a view 1792 room pixels wide.
        EXPECT_DOUBLE_EQ(g->view.width, sW * zoom());
        EXPECT_DOUBLE_EQ(g->view.height, g->sH * zoom());
    }
    EXPECT_NEAR(1.4 * std::sqrt(854.0 / 640), 1.617, 0.001);
    EXPECT_EQ(sc_camera_cfg(*g), "config");
}

TEST_F(CameraTest, TheViewTakesTheScreensShapeCentredOnTheHeroInsideTheRoom)
{
    // The width is set before the level starts, since the camera's setup derives the view from it.
    g->sW = 1600;
    play();
    const View& v = g->view;
    EXPECT_DOUBLE_EQ(v.width / v.height, 1600.0 / 720) << "no stretching on a wide screen";
    EXPECT_EQ(v.port_width, 1600);
    EXPECT_DOUBLE_EQ(view_centre_x(), hero()->x);
    EXPECT_DOUBLE_EQ(v.y, 0) << "a view taller than the room sits at its top";
    // The 144 px margin is scaled into room pixels: at zoom 1.4 the border is 1120 - 201.6 =
    // 918.4. It is checked before the first step and again after it, so the step must not change
    // it.
    EXPECT_DOUBLE_EQ(v.border_x, v.width / 2 - 144 * zoom()) << "the room start keeps it";
    steps(1);
    EXPECT_DOUBLE_EQ(v.border_x, v.width / 2 - 144 * zoom());
    EXPECT_EQ(v.follow_kind, kind_of<actor>());
}

TEST_F(CameraTest, AFallFastEnoughIsActionAndTheZoomClimbsASlowStepAtATime)
{
    play();
    steps(2);
    ASSERT_EQ(hero()->vspeed_max, 32);
    struct Case {
        double vspeed_max, vspeed;
        ZoomTag tag;
    };
    // The fall is judged against the hero's own vspeed_max. 21 of 32 (0.656) is action and 20 of
    // 32 (0.625) is not, while the same 21 under a limit of 40 (0.525) is not either.
    for (auto [max, fall, expected] :
         {Case{32, 21, ZoomTag::action}, {32, 20, ZoomTag::sleep}, {40, 21, ZoomTag::sleep}}) {
        // Each case starts from the sleep zoom with a hero at rest, so the action tag and raised
        // zoom of the first case do not leak into the next.
        sc_camera_setup(*g);
        hero_moves(0);
        sc_camera_scale(*g, false);
        hero()->vspeed_max = max;
        hero_moves(fall);
        // One camera call separates the two readings, so the difference is the change of a single
        // step.
        const double before = zoom();
        sc_camera_scale(*g, false);
        EXPECT_EQ(tag(), expected) << "falling at " << fall << " under " << max;
        if (expected == ZoomTag::action) {
            EXPECT_NEAR(zoom() - before, 0.01, 1e-9);
        }
    }
}

TEST_F(CameraTest, AHeroStillFiftyStepsIntoFreeSleepsSeventyStepsLater)
{
    play();
    steps(2);
    cam().scale._sleep = 1;
    hero_moves(5);
    sc_camera_scale(*g, false);
    ASSERT_EQ(tag(), ZoomTag::free);
    // These 50 calls with a moving hero and the 70 still ones counted below make 120 calls from
    // the start of the free tag to sleep.
    for (int n = 0; n < 50; ++n)
        sc_camera_scale(*g, false);
    hero_moves(0);
    int still = 0;
    // The call that changes the tag is counted too. The limit of 200 ends the loop if the tag does
    // not change.
    while (tag() == ZoomTag::free && still < 200) {
        sc_camera_scale(*g, false);
        ++still;
    }
    EXPECT_EQ(still, 70);
    EXPECT_EQ(tag(), ZoomTag::sleep);
    const double from = zoom();
    // The zoom must stand above the sleep zoom here, or there would be no way down to measure.
    ASSERT_GT(from, cam().zoom(ZoomTag::sleep));
    sc_camera_scale(*g, false);
    EXPECT_NEAR(from - zoom(), 0.01, 1e-9) << "back to the sleep zoom slowly";
}

TEST_F(CameraTest, ABlastWithinReachShakesTheViewForFifteenSteps)
{
    play();
    steps(1);
    struct Case {
        double distance;
        int shake;
    };
    // The reach is exclusive: 959 px from the view's centre shakes and exactly 960 does not.
    for (auto [distance, shake] : {Case{959, 15}, {960, 0}}) {
        // Cleared for each case, otherwise the second would still read the 15 set by the first.
        cam().shake.shake = 0;
        sc_camera_shake(*g, view_centre_x(), view_centre_y() + distance);
        EXPECT_EQ(cam().shake.shake, shake) << distance << " px away";
    }
    // A shake without a position needs no distance check. The last case left the counter at 0, so
    // the 15 steps counted below come from this call alone.
    sc_camera_shake(*g, none, none);
    int shaking = 0;
    while (cam().shake.shake > 0 && shaking < 100) {
        steps(1);
        ++shaking;
    }
    EXPECT_EQ(shaking, 15);
    auto bare = test::fresh_game();
    sc_camera_shake(*bare, none, none);
    EXPECT_EQ(bare->camera.shake.shake, 0) << "no level, nothing to shake";
}

TEST_F(CameraTest, TheMapPausesFromTheNextStepAndItsZoomComesBackFast)
{
    play();
    steps(2);
    // The map control reads its key in its own step, after the level controller's.
    g->input.key_down(vk::shift);
    steps(2);
    EXPECT_EQ(tag(), ZoomTag::map);
    EXPECT_FALSE(g->pause) << "the pause comes a step later";
    steps(1);
    EXPECT_TRUE(g->pause);
    // The camera has to go on changing the zoom under the pause, as these steps run with the world
    // held.
    steps(30);
    EXPECT_TRUE(g->pause);
    // Exact equality shows that the zoom lands on its target and does not merely approach it.
    EXPECT_DOUBLE_EQ(zoom(), cam().zoom(ZoomTag::map)) << "the map zooms out while paused";
    g->input.key_up(vk::shift);
    steps(2);
    EXPECT_NE(tag(), ZoomTag::map);
    EXPECT_FALSE(g->pause) << "let go, the world runs in the same step";
    EXPECT_EQ(cam().scale._sleep, 0) << "the hero's rules start from a finished countdown";
    // Saved after the key is let go and the tag has changed, so the next step measures the way
    // back: 0.24 a step, 24 times the 0.01 of an ordinary change.
    const double shown = zoom();
    steps(1);
    EXPECT_NEAR(shown - zoom(), 0.24, 1e-9);
}

TEST_F(CameraTest, SteeringTiltsTheViewUntilNearTheRoomsEdge)
{
    // Made tall before the level starts, which leaves space above and below a view that is 1008 px
    // high at zoom 1.4.
    level.height = 2000;
    play();
    steps(2);
    View& v = g->view;
    hero()->_control_right = true;
    // Only 0.05 below the limit, so a full step to the right would overshoot 1.5 and has to be cut
    // short.
    v.angle = 1.45;
    sc_camera_rotate(*g);
    EXPECT_DOUBLE_EQ(v.angle, 1.5) << "never past the most";
    // The hero still steers right here, yet the edge wins and takes 0.2 off the angle.
    v.x = g->room_width() - v.width - 20;
    sc_camera_rotate(*g);
    EXPECT_NEAR(v.angle, 1.3, 1e-9) << "20 px from the edge it eases back";
    // Well away from both sides again, so steering left counts and takes 0.1 off: 1.3 becomes 1.2.
    v.x = 500;
    hero()->_control_right = false;
    hero()->_control_left = true;
    sc_camera_rotate(*g);
    EXPECT_NEAR(v.angle, 1.2, 1e-9);
}

TEST_F(CameraTest, CinemaBarsSlideInWhilePausedAndGoTwentyEightFramesAfterClosing)
{
    play();
    // Paused first, so the whole slide is measured while the world is held.
    sc_pause(*g, true);
    particle_cinema_create(*g);
    particle_cinema& bars = *g->first<particle_cinema>();
    // The bars move 3 a step: 10 steps give 30, and 40 more would give 150 but stop at 84. The way
    // back is 84 / 3 = 28 steps.
    steps(10);
    EXPECT_DOUBLE_EQ(bars._anim, 30);
    steps(40);
    EXPECT_DOUBLE_EQ(bars._anim, 84);
    sc_cinema_close(*g);
    // After 27 steps the bars are still there, and the next step ends them. From then on the
    // reference above is dead, so only the count is read.
    steps(27);
    EXPECT_EQ(g->count(kind_of<particle_cinema>()), 1);
    steps(1);
    EXPECT_EQ(g->count(kind_of<particle_cinema>()), 0);
}

TEST(PlainViews, AViewAsWideAsTheRoomOrWiderShowsItFromTheLeftEdge)
{
    for (int sW : {1280, 1600}) {
        auto g = test::fresh_game();
        g->display.gui_width = g->sW = sW;
        g->display.gui_height = g->sH = 720;
        RoomData r = test::room("touch", 1280, 720);
        // Near the left edge on purpose: centring on x = 240 with a 1600 px view would put its
        // left edge at -560, which must be held at 0.
        test::put(r, kind_of<actor>(), 240, 560);
        g->add_room(r);
        ASSERT_TRUE(g->enter_room("touch"));
        view_hold_centred(*g, kind_of<actor>());
        test::steps(*g, 2);
        EXPECT_DOUBLE_EQ(g->view.x, 0) << "sW " << sW;
        EXPECT_DOUBLE_EQ(g->view.y, 0);
        EXPECT_DOUBLE_EQ(g->view.width, sW);
    }
}

TEST(PlainViews, TheWallsTestRoomFollowsTheHeroInTheScreensShape)
{
    auto g = test::fresh_game();
    g->display.gui_width = g->sW = 1600;
    g->display.gui_height = g->sH = 720;
    // The folder must be known before the room is entered, as this room comes from the source tree
    // and is not built by the test.
    g->set_rooms_folder(std::filesystem::path(QX3_SOURCE_DIR) / "rooms");
    ASSERT_TRUE(g->enter_room("walls_test")) << g->room_error();
    test::steps(*g, 2);
    const View& v = g->view;
    EXPECT_EQ(v.follow_kind, kind_of<actor>());
    // The cast keeps the expected ratio from being cut to a whole number by integer division.
    EXPECT_DOUBLE_EQ(v.width / v.height, g->sW / static_cast<double>(g->sH));
    EXPECT_GE(v.x, 0);
    EXPECT_LE(v.x + v.width, g->room_width());
}

// A plain white square of 48 room pixels, whose drawn width in the picture gives the view's scale.
class camera_test_box : public Instance {
public:
    QX3_KIND(camera_test_box, Instance)
    void on_draw() override
    {
        world().draw.color = c_white;
        world().draw.rect(x, y, x + 48, y + 48);
    }
};

TEST(PlainViews, AtZoomTwoABoxShowsHalfItsSize)
{
    auto g = test::fresh_game();
    g->add_room(test::room("boxes", 4000, 2000));
    ASSERT_TRUE(g->enter_room("boxes"));
    g->create<camera_test_box>(200, 200);
    View& v = g->view;
    // The view is set by hand after the room is entered: 2560 x 1440 room pixels on a 1280 x 720
    // port is a scale of one half.
    v.port_width = 1280;
    v.port_height = 720;
    v.x = v.y = 0;
    v.width = 2560;
    v.height = 1440;
    const Picture p = test::picture(*g);
    int lit = 0;
    // The box covers 200 to 248 in the room and so 100 to 124 in the picture, which row 110
    // crosses. The mask drops the top byte, so only the colour is compared.
    for (int x = 0; x < p.width; ++x)
        lit += (p.pixels[static_cast<size_t>(110 * p.width + x)] & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_EQ(lit, 24);
}

} // namespace
} // namespace qx3
