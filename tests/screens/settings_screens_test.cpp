// The settings, climb-scheme, statistics and secrets screens, by real keys and touches in the
// menu room: each setting as it is kept in the data file, the held arrow's pace, the counts
// the statistics show, the gallery's locks, and where every back button leads.

#include "core/challenge_progress.h"
#include "core/codes.h"
#include "core/create.h"
#include "screens/arrow_buttons.h"
#include "screens/pause_screen.h"
#include "screens/secret_gallery.h"
#include "screens/settings.h"
#include "screens/settings_buttons.h"
#include "screens/settings_control.h"
#include "screens/stats_screen.h"
#include "tests/hearing.h"
#include "tests/screens/menu_fixture.h"
#include "ui/b_back.h"
#include "ui/movement_controls.h"
#include "ui/resize_controls.h"
#include "ui/screen.h"

#include <string>
#include <vector>

namespace qx3 {
namespace {

// Each test writes a data file, walks from the title to a screen by keys and taps, presses its
// buttons, and compares the game's state with what the file then holds. The helpers build on one
// another: to_main() starts a new run, to_settings() and to_stats() go one screen further, and
// on() finds the button to press. Buttons act some steps after a touch and screens take time to
// change, so a press is followed by steps or by until_shown() before anything is checked.
// References taken from on() belong to the current run and must be fetched again after another
// to_main().
class SettingsScreens : public test::MenuTest {
protected:
    // A fresh run each time, so one test may walk through several data files.
    void to_main(const std::string& data = "")
    {
        new_run();
        // The given text comes after the progress section's first key, so settings need a section
        // header of their own.
        enter_with("[progress]\nintro=1\n" + data);
        key(vk::space);
        ASSERT_GT(until_shown(screen_main), 0);
        steps(5);
    }
    // The name tells apart buttons of one type on one screen, such as the locale and controls
    // arrows. A miss is reported without ending the test, and the first T of any screen is handed
    // back because a reference is due.
    template <class T> T& on(int code, const std::string& name = "")
    {
        for (T* t : g->all<T>())
            if (t->ui_type == code && (name.empty() || t->name_id == name))
                return *t;
        ADD_FAILURE() << "none on screen " << code;
        return *g->all<T>().front();
    }
    void press(const Instance& b) { tap(b.x, b.y); }
    void open(const Instance& door, int code)
    {
        press(door);
        // The assertion leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_GT(until_shown(code), 0) << "screen " << code;
        steps(5);
    }
    void to_settings(const std::string& data = "")
    {
        to_main(data);
        open(on<b_settings>(screen_main), screen_settings);
    }
    void to_stats(const std::string& data = "")
    {
        to_main(data);
        open(on<b_stats>(screen_main), screen_stats);
    }
    // -99 is the answer for a key the file lacks. None of the settings checked here takes that
    // value, so it shows that a setting was not written.
    double saved(const char* key) { return data().read_real("setting", key, -99); }
    // Presses an arrow by touch and steps until it has acted.
    void step_arrow(const b_left& arrow)
    {
        press(arrow);
        // A press acts about 15 steps after the touch, so 20 are enough.
        steps(20);
    }
};

TEST_F(SettingsScreens, TheLanguageArrowsStepThroughTheListRoundItsEnds)
{
    struct Case {
        int from;
        bool right;
        int to;
    };
    // One plain step and both wraps: right from Portuguese comes to English, and left from English
    // to Portuguese.
    for (Case c :
         {Case{locale_italian, true, locale_french}, Case{locale_portuguese, true, locale_english},
          Case{locale_english, false, locale_portuguese}}) {
        to_settings("[setting]\nlocale=" + std::to_string(c.from) + "\n");
        ASSERT_EQ(g->ds_setting.locale, c.from);
        if (c.right)
            step_arrow(on<b_right>(screen_settings, "locale"));
        else
            step_arrow(on<b_left>(screen_settings, "locale"));
        EXPECT_EQ(g->ds_setting.locale, c.to) << "from " << c.from;
        EXPECT_EQ(saved("locale"), c.to) << "from " << c.from;
        EXPECT_EQ(saved("controls"), -99) << "the other row keeps still";
    }
}

TEST_F(SettingsScreens, AHeldLanguageArrowActsEverFaster)
{
    to_settings("[setting]\nlocale=0\n");
    const auto& right = on<b_right>(screen_settings, "locale");
    g->input.finger_down(0, right.x, right.y);
    std::vector<int> acted;
    for (int n = 1; n <= 70; ++n) {
        const int before = g->ds_setting.locale;
        g->step();
        if (g->ds_setting.locale != before)
            acted.push_back(n - 1); // steps after the step the finger came down
    }
    g->input.finger_up(0);
    // The waits are 15, 13, 11, 9, 7, 5, 4 and 4: two steps shorter each time down to 5, then
    // steady at 4. A ninth change would come at 72, past the 70 steps run.
    EXPECT_EQ(acted, (std::vector<int>{15, 28, 39, 48, 55, 60, 64, 68}));
}

TEST_F(SettingsScreens, TheSizeStopsAtItsEndsAndIsWrittenEvenSo)
{
    to_settings("[setting]\ncontrols=1\n");
    // 1 is the largest size, so the right arrow leaves it alone; the left one then brings it to 0.
    step_arrow(on<b_right>(screen_settings, "controls"));
    EXPECT_EQ(g->ds_setting.control_set, 1);
    EXPECT_EQ(saved("controls"), 1) << "written again, unchanged";
    step_arrow(on<b_left>(screen_settings, "controls"));
    EXPECT_EQ(saved("controls"), 0);
}

TEST_F(SettingsScreens, ASizeChosenFromThePauseResizesTheControlsAtOnceAndBackLeadsToThePause)
{
    to_main();
    // The tag is set before each group is made, so the control goes with screen_control and the
    // pause's parts with screen_pause. The pause is staged in the menu room, with no level
    // running.
    g->ui_tag = screen_control;
    auto& left = ui_instance_create<control_left>(*g, 0, 0);
    sc_resize_controls(*g);
    g->ui_tag = screen_pause;
    sc_ui_pause(*g);
    sc_ui_show(*g, screen_pause);
    steps(5);
    open(on<b_settings>(screen_pause), screen_settings);
    const auto& smaller = on<b_left>(screen_settings, "controls");
    press(smaller);
    // Stepping stops as soon as -1 is in the file, so a resize that came a step later than the
    // save would be caught.
    for (int n = 0; n < 20 && saved("controls") != -1; ++n)
        g->step();
    EXPECT_EQ(saved("controls"), -1);
    EXPECT_DOUBLE_EQ(sc_control_scale(*g), 0.765);
    // visual_scale is the base and _visual_scale the base times the control scale: a base of 2
    // would give 1.53.
    EXPECT_DOUBLE_EQ(left._visual_scale, left.visual_scale * 0.765) << "in the same step";
    steps(20);
    press(on<b_back>(screen_settings));
    EXPECT_GT(until_shown(screen_pause), 0);
}

TEST_F(SettingsScreens, TheClimbSchemeArrowsSwapTheTwoSchemesEitherWayAndTheHintBouncesOnce61Frames)
{
    to_settings();
    // Listening starts after to_settings(), which begins a new run; a listener set up earlier
    // would belong to the run before.
    auto& heard = test::listen(*g);
    open(on<b_settings_control>(screen_settings), screen_settings_control);
    struct Case {
        bool right;
        int to;
    };
    // With two schemes either arrow leads to the other one, so both the pair of rights and the
    // pair of lefts go to climb_hold_jump and back.
    for (Case c : {Case{true, climb_hold_jump}, Case{true, climb_hold_direction},
                   Case{false, climb_hold_jump}, Case{false, climb_hold_direction}}) {
        if (c.right)
            step_arrow(on<b_right>(screen_settings_control));
        else
            step_arrow(on<b_left>(screen_settings_control));
        EXPECT_EQ(g->ds_setting.control_cfg, c.to);
        EXPECT_EQ(saved("control_cfg"), c.to);
    }
    // Bounces may already have been heard during the presses, so a difference is taken. 61 * 3 =
    // 183 steps hold three bounces wherever in the cycle they begin.
    const int before = heard.count("snd_bounce_1");
    steps(61 * 3);
    EXPECT_EQ(heard.count("snd_bounce_1") - before, 3);
    press(on<b_back>(screen_settings_control));
    EXPECT_GT(until_shown(screen_settings), 0);
}

TEST_F(SettingsScreens, TheSoundToggleSetsSoundAndMusicTogetherWhateverTheyWere)
{
    // The two start unequal, and the sound at 0.4 is enough for the button to show on. The first
    // press puts both to 0 and the second puts both to 1, so the old 0.4 is not brought back.
    to_settings("[setting]\nsound=0.4\nmusic=0\n");
    auto& toggle = on<b_sound>(screen_settings);
    EXPECT_EQ(toggle.frame, 0) << "on, though quiet";
    press(toggle);
    steps(20);
    EXPECT_EQ(saved("sound"), 0);
    EXPECT_EQ(saved("music"), 0);
    EXPECT_EQ(toggle.frame, 1);
    press(toggle);
    steps(20);
    EXPECT_EQ(saved("sound"), 1);
    EXPECT_EQ(saved("music"), 1);
    EXPECT_EQ(toggle.frame, 0);
}

TEST_F(SettingsScreens, ChosenSettingsAreThereAtTheNextStart)
{
    to_settings("[setting]\nlocale=3\n");
    step_arrow(on<b_right>(screen_settings, "locale"));
    step_arrow(on<b_right>(screen_settings, "controls"));
    press(on<b_sound>(screen_settings));
    steps(20);
    // No data file is written between the two runs, so the second finds what the presses saved.
    new_run();
    boot("room_boot");
    EXPECT_EQ(g->ds_setting.control_set, 1);
    EXPECT_EQ(g->ds_setting.sound.current, 0);
    EXPECT_EQ(g->ds_setting.locale, locale_french);
}

TEST_F(SettingsScreens, StatisticsCountTheBeatenBossesTheGoldMedalsAndTheSavedKillsAtEachPress)
{
    std::string open_stages;
    // Sections 2 to 11 are ten open stages, which the screen counts as ten beaten bosses; the
    // first stage is not among them.
    for (int n = 2; n <= 11; ++n)
        open_stages += "[stage_" + std::to_string(n) + "]\nlocked=0\n";
    to_main(open_stages + "[stats]\nmonster=37\n");
    std::vector<std::string> arenas;
    for (const std::string& key : g->ds_challenge.names)
        if (g->ds_challenge.entries.at(key).type == mode_arena)
            arenas.push_back(key);
    ASSERT_GE(arenas.size(), 3u);
    // Writes to the file while the menu is running, so a count made at the start of the run would
    // miss these medals.
    const auto medal = [&](size_t n, int m) {
        g->ini(g->ds_ini.game).write_real(sc_challenge_section(arenas[n]), "medal", m);
    };
    medal(0, medal_first);
    medal(1, medal_second);
    open(on<b_stats>(screen_main), screen_stats);
    EXPECT_EQ(g->ds_stats.kill.boss, 10);
    EXPECT_EQ(g->ds_stage.stage, 10);
    EXPECT_EQ(g->ds_stats.kill.monster, 37);
    EXPECT_EQ(g->ds_challenge.count, 23);
    // One first and one second medal count as 1, since the second is not gold; another first medal
    // makes it 2 below.
    EXPECT_EQ(g->ds_stats.medal, 1);
    press(on<b_back>(screen_stats));
    ASSERT_GT(until_shown(screen_main), 0);
    steps(5);
    medal(2, medal_first);
    open(on<b_stats>(screen_main), screen_stats);
    EXPECT_EQ(g->ds_stats.medal, 2) << "recounted at each press";
}

TEST_F(SettingsScreens, TheGalleryShowsTheFoundPicturesInOrderAndLocksTheRest)
{
    struct Case {
        std::vector<std::pair<std::string, int>> found;
        std::vector<int> shown;
    };
    // Picture numbers keep the order in which they were found, 4, 1, 7. In the last case 99 and -1
    // name no picture and are passed over, which leaves 2 alone.
    for (const Case& c : {Case{{}, {}}, Case{{{"a", 4}, {"b", 1}, {"c", 7}}, {4, 1, 7}},
                          Case{{{"a", 99}, {"b", 2}, {"c", -1}}, {2}}}) {
        to_stats();
        // The list is set between the start of the run and the opening of the gallery: earlier it
        // would be lost with the old run, later the items would already be made.
        g->ds_secret.list = c.found;
        open(on<b_secret>(screen_stats), screen_secret);
        std::vector<int> shown;
        int items = 0;
        for (b_secret_item* item : g->all<b_secret_item>()) {
            ++items;
            if (!item->lock)
                shown.push_back(item->frame);
        }
        // Locked items count too: the whole gallery is laid out however few pictures are found.
        EXPECT_EQ(items, g->ds_secret.count);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(sc_secret_found_count(*g), static_cast<int>(c.shown.size()));
    }
}

TEST_F(SettingsScreens, EveryBackButtonLeadsToTheScreenThatOpenedItsScreen)
{
    to_settings();
    press(on<b_back>(screen_settings));
    EXPECT_GT(until_shown(screen_main), 0);
    steps(5);
    // Two screens deep, so the gallery's back button must lead to the statistics and not straight
    // to the main menu.
    open(on<b_stats>(screen_main), screen_stats);
    open(on<b_secret>(screen_stats), screen_secret);
    press(on<b_back>(screen_secret));
    EXPECT_GT(until_shown(screen_stats), 0);
    steps(5);
    press(on<b_back>(screen_stats));
    EXPECT_GT(until_shown(screen_main), 0);
}

} // namespace
} // namespace qx3
