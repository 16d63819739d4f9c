// The boot and the master controller: the logical screen, the first start, the first screen
// and the ad start, the saved pointers, the press lock and damaged files.

#include "core/create.h"
#include "core/game_config.h"
#include "tests/core/boot_fixture.h"
#include "world/pause.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

class BootTest : public test::BootTest, public ::testing::Test {};

TEST_F(BootTest, TheLogicalScreenTakesTheDisplaysShape)
{
    struct Case {
        int display_w, display_h, sW, sH;
    };
    // The port is 1280 by 720. A wider display keeps the height: 720 * 2400 / 1080 = 1600. A
    // narrower one keeps the width: 1280 * 768 / 1024 = 960, and 1280 * 1280 / 720 = 2275.6,
    // rounded to 2276. A display of 0 by 0 has no shape, so the port's own size is used and
    // nothing is divided by zero.
    for (auto [dw, dh, sw, sh] : {Case{2400, 1080, 1600, 720},
                                  {1024, 768, 1280, 960},
                                  {1920, 1080, 1280, 720},
                                  {1280, 720, 1280, 720},
                                  {720, 1280, 1280, 2276},
                                  {0, 0, 1280, 720}}) {
        // Set for each case, so that none starts from the size the last one left.
        g->view.port_width = 1280;
        g->view.port_height = 720;
        g->display = {dw, dh, 0, 0};
        sc_screen_fit(*g);
        EXPECT_EQ(g->screen_W, dw);
        EXPECT_EQ(g->sW, sw) << dw << "x" << dh;
        EXPECT_EQ(g->sH, sh) << dw << "x" << dh;
        EXPECT_EQ(g->display.gui_width, sw);
        EXPECT_EQ(g->display.gui_height, sh);
    }
}

TEST_F(BootTest, AFirstStartTouchesTheDataFileAndAsksForConsent)
{
    // The menu room must exist before the step below, in which the controller leaves room_boot for
    // it.
    add_room("room_menu");
    controller_total& total = boot("room_boot");
    {
        IniFile f = data();
        EXPECT_EQ(f.read_real("setting", "version", 0), 0.71);
        EXPECT_TRUE(f.has("stage_1", "locked"));
        // The fallback passed is true, so false can only have come from the file.
        EXPECT_FALSE(f.read_bool("stage_1", "locked", true));
    }
    EXPECT_EQ(total.ui_type, screen_gdpr_dialog);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sign_in"}));
    g->step();
    EXPECT_EQ(g->room(), "room_menu");
    // The controller has to survive the change of room, as total is used again and the same
    // instance runs the menu.
    EXPECT_TRUE(total.alive());
    // Forty steps go well past the thirty after which ads would start if consent had been given.
    test::steps(*g, 40);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sign_in"})) << "no ad start";
    EXPECT_EQ(g->game_mode, none);
    EXPECT_EQ(g->ds_stage.current, 1);
    EXPECT_EQ(g->ds_challenge.current, 1);
}

TEST_F(BootTest, WithConsentTheTitleShowsAndAdsStartThirtyStepsLater)
{
    // Both files have to be there before boot, which reads them: consent alone is not enough, as
    // the next test shows.
    write("qx3_gdpr.ini", "[GDPR]\nCONSENT = 1\n");
    write("qx3_data.ini", "[progress]\nintro = 1\n");
    controller_total& total = boot("room_menu");
    EXPECT_EQ(total.ui_type, screen_logo);
    // After 29 steps nothing may have started; the single step that follows is the thirtieth and
    // brings both ad calls, test mode before start.
    test::steps(*g, 29);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sign_in"}));
    g->step();
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"sign_in", "test_mode 0", "start 131 consent"}));
    EXPECT_TRUE(g->ds_setting.ads.init);
    EXPECT_EQ(g->room(), "room_menu");
}

TEST_F(BootTest, AdsWaitForTheIntroEvenWithConsent)
{
    write("qx3_gdpr.ini", "[GDPR]\nCONSENT = 1\n");
    // No data file is written, so the intro counts as not done. The title still shows, because
    // that depends on consent and not on the intro.
    controller_total& total = boot("room_menu");
    EXPECT_EQ(total.ui_type, screen_logo);
    test::steps(*g, 40);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"sign_in"}));
    EXPECT_FALSE(g->ds_setting.ads.init);
}

TEST_F(BootTest, SavedPointersAreTakenToTheNearestValidOne)
{
    struct Case {
        const char* stage;
        const char* challenge;
        int stage_current, challenge_current;
    };
    // Stages are held to 1 to 10 and challenges to 1 to 23, and halves go to the even number: 2.5
    // gives 2 and 3.5 gives 4. Text that is no number gives 1. The value 1e300 does not fit an
    // int, so it has to be limited before it is converted.
    const Case cases[] = {
        {"15", "40", 10, 23}, {"0", "0", 1, 1}, {"-3", "-1", 1, 1}, {"2.5", "3.5", 2, 4},
        {"2.6", "7.4", 3, 7}, {"x", "", 1, 1},  {"4", "12", 4, 12}, {"1e300", "-1e300", 10, 1},
    };
    for (const Case& c : cases) {
        write("qx3_data.ini", std::string("[progress]\nstage_current = ") + c.stage +
                                  "\nchallenge_current = " + c.challenge + "\n");
        // The same game is set up again for each row, so a pointer left by the row before has to
        // be replaced.
        sc_game_config(*g);
        EXPECT_EQ(g->ds_stage.current, c.stage_current) << c.stage;
        EXPECT_EQ(g->ds_challenge.current, c.challenge_current) << c.challenge;
        EXPECT_EQ(data().read_text("progress", "challenge_current"), c.challenge)
            << "the saved value is left as it was";
    }
}

TEST_F(BootTest, DamagedFilesBootWithDefaults)
{
    // The last text is whole up to its broken final section. It has to stay last, because the
    // checks after the loop look for its sound and stage values.
    const std::string damaged[] = {"", "[progress", "\x01\x02\x03\xff garbage",
                                   "[setting]\nsound = 0.5\n[progress]\nstage_current = 3\n[GDP"};
    for (const std::string& text : damaged) {
        write("qx3_data.ini", text);
        write("qx3_gdpr.ini", text);
        sc_game_config(*g);
        EXPECT_FALSE(g->ds_setting.ads.gdpr_consent);
        // The version is written even over a file that could not be read, so the next run finds a
        // usable one.
        EXPECT_EQ(data().read_real("setting", "version", 0), 0.71);
    }
    EXPECT_EQ(g->ds_setting.sound.current, 0.5) << "what can be read is kept";
    EXPECT_EQ(g->ds_stage.current, 3);
}

TEST_F(BootTest, AMissingMenuRoomLeavesTheGameWhereItIs)
{
    controller_total& total = boot("room_boot");
    // room_menu was never added, so the move fails in this step. The failure has to be kept in
    // room_error and must not end the game or the controller.
    g->step();
    EXPECT_EQ(g->room(), "room_boot");
    EXPECT_FALSE(g->room_error().empty());
    EXPECT_TRUE(total.alive());
}

TEST_F(BootTest, ThePressLockWaitsForTheTouchToLift)
{
    controller_total& total = boot("room_menu");
    g->input.finger_down(1, 100, 100);
    g->step();
    g->button_pressed = true;
    // The timer runs out in the next step, so only the finger still held can keep the lock on
    // through the twenty steps.
    total.timer[0] = 1;
    test::steps(*g, 20);
    EXPECT_TRUE(g->button_pressed);
    g->input.finger_up(1);
    g->step();
    EXPECT_FALSE(g->button_pressed);
}

TEST_F(BootTest, ThePressLockFreesTheNextStepWhenNoTouchIsHeld)
{
    controller_total& total = boot("room_menu");
    g->button_pressed = true;
    // This is the same timer as in the test before, but with no finger down, so one step is
    // enough.
    total.timer[0] = 1;
    g->step();
    EXPECT_FALSE(g->button_pressed);
}

// A screen element whose creation sets its own screen code.
class tagged_element : public Instance {
public:
    QX3_KIND(tagged_element, Instance)
    void on_create() override
    {
        // Records the code before it is changed, to show whether the tag was already there during
        // creation.
        seen_at_creation = ui_type;
        ui_type = screen_main;
    }
    int ui_type = 0;
    // Starts at -1, so that a 0 found later proves on_create ran.
    int seen_at_creation = -1;
};

TEST_F(BootTest, ScreenElementsTakeTheTagAfterTheirCreation)
{
    // The element sets screen_main in on_create, so finding the tag afterwards shows that it was
    // put on last and wins.
    g->ui_tag = screen_gdpr_dialog;
    tagged_element& e = ui_instance_create<tagged_element>(*g, 10, 20);
    EXPECT_EQ(e.seen_at_creation, 0);
    EXPECT_EQ(e.ui_type, screen_gdpr_dialog);
    EXPECT_EQ(e.depth, 8);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(instance_create(*g, 0, 0, no_kind), nullptr);
}

TEST_F(BootTest, EveryRoomStartGivesEveryInstanceItsDepthAgain)
{
    RoomData menu = test::room("room_menu");
    // The layer's 500 differs from the 8 the element should end with, so a depth simply taken from
    // the layer would show.
    menu.layers[0].depth = 500;
    test::put(menu, kind_of<tagged_element>(), 0, 0, "element");
    g->add_room(menu);
    boot("room_boot");
    g->step();
    ASSERT_EQ(g->room(), "room_menu");
    EXPECT_EQ(g->placed("element")->depth, 8);
}

// A restart rebuilds the placed instances under the ids they had, so the speeds a pause kept
// for the old ones must not reach them.
TEST_F(BootTest, ARestartWhilePausedGivesTheRebuiltRoomNoneOfTheKeptSpeeds)
{
    RoomData level = test::room("level");
    test::put(level, kind_of<tagged_element>(), 100, 100, "drifter");
    g->add_room(level);
    boot("room_menu");
    ASSERT_TRUE(g->enter_room("level"));
    const Id id = g->placed("drifter")->id();
    // The speed has to be set before the pause, or there would be nothing to keep and hand back.
    g->placed("drifter")->set_motion(0, 5);
    sc_pause(*g, true);
    g->room_restart();
    g->step();
    // Looked up again, because the old instance went with the restart. Its id is the same, and so
    // speeds kept by id would find the new one when the pause ends and set it moving at 5.
    Instance* rebuilt = g->placed("drifter");
    ASSERT_EQ(rebuilt->id(), id);
    sc_pause(*g, false);
    EXPECT_DOUBLE_EQ(rebuilt->speed(), 0);
}

TEST_F(BootTest, SpriteMeasures)
{
    const SpriteId s = g->sprites.find("s_test_32");
    EXPECT_EQ(sc_sw(*g, s), 32);
    EXPECT_EQ(sc_sh(*g, s), 32);
    // A missing sprite measures 0, so callers can ask without checking first.
    EXPECT_EQ(sc_sw(*g, no_sprite), 0);
}

} // namespace
} // namespace qx3
