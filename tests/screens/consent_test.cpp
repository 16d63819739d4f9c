// The consent to personalised ads, driven by touches and keys over runs that share one data
// folder: the dialog at every start until consent is given, the answer kept, the ad network
// started with it, the withdrawal, and the policy link.

#include "core/save_progress.h"
#include "screens/consent_buttons.h"
#include "screens/consent_dialog.h"
#include "tests/screens/menu_fixture.h"
#include "ui/screen.h"

#include <algorithm>
#include <sstream>

namespace qx3 {
namespace {

// Takes the place of the game's link opener and keeps each address, so the test can see what would
// have been opened.
class RecordingLinks : public LinkOpener {
public:
    void open(const std::string& address) override { opened.push_back(address); }
    std::vector<std::string> opened;
};

class ConsentTest : public test::MenuTest {
protected:
    // The player's next start on the same data folder, the intro won or not.
    void next_start(bool intro_done)
    {
        // The recorded calls are cleared between runs, so starts() and called() speak only of the
        // run that follows.
        new_run();
        services.calls.clear();
        enter(intro_done, false);
    }
    template <class T> void press()
    {
        steps(20);
        const T& b = only<T>();
        tap(b.x, b.y);
    }
    // Reads the file anew each time, so it sees what was really saved. A missing key gives -1,
    // which keeps "never answered" apart from 0, a refusal.
    double stored(const char* key) const
    {
        return IniFile(file("qx3_gdpr.ini")).read_real("GDPR", key, -1);
    }
    bool called(const std::string& call) const
    {
        // The whole call must match: "start 131 consent" does not count as "start 131", so finding
        // the shorter one proves a start without consent.
        return std::ranges::count(services.calls, call) > 0;
    }
    // The ad network's starts so far, consent or not.
    long starts() const
    {
        // Matches by prefix, so starts with and without consent both count.
        return std::ranges::count_if(services.calls,
                                     [](const std::string& c) { return c.starts_with("start"); });
    }
};

TEST_F(ConsentTest, AFirstStartAsksAndKeysDoNotGetPastTheQuestion)
{
    enter(false, false);
    ASSERT_EQ(shown(), screen_gdpr_dialog);
    for (int k : {vk::space, vk::enter, vk::backspace})
        key(k);
    steps(30);
    EXPECT_EQ(shown(), screen_gdpr_dialog) << "only an answer ends the dialog";
    EXPECT_FALSE(g->quit_requested);
    EXPECT_EQ(only<st_ui_gdpr>().title, "data protection consent");
    EXPECT_FALSE(only<st_ui_gdpr>().note.empty()) << "the dialog tells how to change the choice";
}

TEST_F(ConsentTest, NoIsKeptAsRefusalTheIntroStartsTheNetworkWithoutItAndTheNextStartAsks)
{
    enter(false, false);
    press<b_gdpr_no>();
    EXPECT_GT(until_shown(screen_logo), 0);
    EXPECT_EQ(stored("CONSENT"), 0);
    EXPECT_EQ(g->count(kind_of<b_gdpr_yes>()), 0) << "the dialog is cleared";
    EXPECT_EQ(starts(), 0) << "no ads before the intro is won";
    steps(60);
    EXPECT_EQ(starts(), 0);

    // The intro's win is brought about directly, by setting the mode and saving the finish,
    // without playing the room.
    g->game_mode = mode_intro;
    sc_save_progress_finish(*g);
    EXPECT_TRUE(called("start 131")) << "started once the intro is won, without consent";

    next_start(true);
    // A stored refusal does not settle the question: the dialog returns at the next start even
    // with the intro won.
    EXPECT_EQ(shown(), screen_gdpr_dialog);
}

TEST_F(ConsentTest, YesLeadsToTheTitleAndTheNextStartGoesStraightThereStartingAds30StepsOn)
{
    enter(true, false);
    press<b_gdpr_yes>();
    EXPECT_GT(until_shown(screen_logo), 0);
    EXPECT_EQ(stored("CONSENT"), 1);
    EXPECT_TRUE(called("start 131 consent")) << "the answer starts the network";

    next_start(true);
    EXPECT_EQ(shown(), screen_logo);
    // None by 28 steps and one by 30 places the network's start within the last two, so a change
    // to the delay in either direction shows up.
    steps(28);
    EXPECT_EQ(starts(), 0);
    steps(2);
    EXPECT_TRUE(called("start 131 consent"));
    EXPECT_EQ(g->count(kind_of<b_gdpr_yes>()), 0);

    key(vk::space);
    EXPECT_GT(until_shown(screen_main), 0) << "the title goes on to the menu";
}

class ConsentSettingsTest : public ConsentTest {
protected:
    void open_settings(bool consent)
    {
        // The file is written before the game starts, since the start reads it. The consent case
        // also plants a withdrawal from an earlier run, to see the start set it back to 0.
        write("qx3_gdpr.ini", consent ? "[GDPR]\nCONSENT=1\nWITHDRAW=1\n" : "");
        enter(true, false);
        if (consent) {
            EXPECT_EQ(stored("WITHDRAW"), 0) << "every start forgets the last run's withdrawal";
        }
        // The settings screen is cleared, built and shown by direct calls, not reached through the
        // menus, so it opens the same way with or without consent.
        sc_ui_clear(*g, screen_gdpr_setting);
        sc_ui_gdpr_setting(*g, screen_settings);
        sc_ui_show(*g, screen_gdpr_setting);
        steps(20);
    }
};

TEST_F(ConsentSettingsTest, WithdrawingIsStoredAtOnceAndTheNextStartAsksAgain)
{
    open_settings(true);
    EXPECT_TRUE(only<st_ui_gdpr>().note.empty()) << "the settings leave the dialog's note out";
    press<b_gdpr_withdraw>();
    steps(20);
    // Withdrawing changes three things together: the stored consent, the stored withdrawal mark
    // and the consent flag of the running game.
    EXPECT_EQ(stored("CONSENT"), 0);
    EXPECT_EQ(stored("WITHDRAW"), 1);
    EXPECT_TRUE(only<b_gdpr_withdraw>().withdraw) << "its note asks for a restart";
    EXPECT_FALSE(g->ds_setting.ads.gdpr_consent);

    next_start(true);
    EXPECT_EQ(shown(), screen_gdpr_dialog);
}

TEST_F(ConsentSettingsTest, WithdrawingWithoutConsentChangesNothing)
{
    open_settings(false);
    press<b_gdpr_withdraw>();
    steps(20);
    // The file began empty, so -1 shows that the press did not even store a refusal.
    EXPECT_EQ(stored("CONSENT"), -1) << "nothing written";
    EXPECT_FALSE(only<b_gdpr_withdraw>().withdraw);
}

TEST_F(ConsentTest, LearnMoreOpensOnlyAWebAddress)
{
    struct Case {
        std::string address;
        bool opened;
    };
    for (const Case& c :
         {Case{"https://ads.example/privacy", true}, Case{"http://ads.example/privacy", true},
          Case{"", false}, Case{"file:///etc/passwd", false}, Case{"https://", false},
          Case{"; rm -rf ~", false}, Case{"javascript:alert(1)", false}}) {
        new_run();
        auto links = std::make_unique<RecordingLinks>();
        // The reference is taken before the move and stays good, because moving the unique_ptr
        // hands over the pointer and leaves the object where it is.
        const RecordingLinks& seen = *links;
        g->links = std::move(links);
        std::ostringstream errors;
        g->errors = &errors;
        enter(false, false);
        g->ds_setting.url.gdpr_policy = c.address;
        press<b_gdpr_learn>();
        steps(20);
        EXPECT_EQ(seen.opened.size(), c.opened ? 1u : 0u) << c.address;
        EXPECT_EQ(errors.str().empty(), c.opened || c.address.empty()) << c.address;
        EXPECT_EQ(shown(), screen_gdpr_dialog) << "the dialog waits for its answer";
    }
}

} // namespace
} // namespace qx3
