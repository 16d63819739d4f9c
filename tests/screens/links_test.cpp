// Sharing, the rating prompt and the game's links, driven by touches on the menu screens:
// the share text with the store link, the review that ends the prompts and the close that
// keeps them, and links that open only web addresses.

#include "core/rating.h"
#include "screens/controller_menu.h"
#include "screens/link_buttons.h"
#include "screens/menu_buttons.h"
#include "screens/rating_prompt.h"
#include "screens/settings_buttons.h"
#include "tests/screens/menu_fixture.h"

#include <sstream>

namespace qx3 {
namespace {

// Touches buttons on the menu screens and checks what the game asks of the world outside it: an
// address to open or a text to share. A recorder takes the place of both the link opener and the
// share sheet and writes to one log, outside. to_main() installs it and sets the addresses,
// to_rating() goes on to the rating prompt, and press() touches a button on a given screen. The
// log and the error stream belong to the test and outlast new_run(), so tests that start several
// runs clear them in between.
constexpr const char* store = "https://store.example/qx3";

class RecordingOutside : public LinkOpener, public ShareSheet {
public:
    // The log is borrowed, not copied, so it must outlive the recorder. Two recorders on one log
    // keep links and shares in the order they happened.
    explicit RecordingOutside(std::vector<std::string>& log) : log_(log) {}
    void open(const std::string& address) override { log_.push_back("open " + address); }
    void share(const std::string& text, const std::string& link) override
    {
        log_.push_back("share " + text + " | " + link);
    }

private:
    std::vector<std::string>& log_;
};

class LinksTest : public test::MenuTest {
protected:
    // The main menu of a player who has won the intro, with a store page and a maker's page.
    void to_main(const std::string& developer = "https://maker.example/games")
    {
        // These belong to the game object, so to_main() installs them afresh for every run.
        g->links = std::make_unique<RecordingOutside>(outside);
        g->share = std::make_unique<RecordingOutside>(outside);
        g->errors = &errors;
        to_main_menu();
        // The addresses are written once the menu is up, and the steps after them give its buttons
        // time to settle before a touch.
        g->ds_setting.url.game = store;
        g->ds_setting.url.developer.android = developer;
        steps(15);
    }
    template <class T> void press(int code)
    {
        // The screen code picks the right button where a type stands on several screens, as
        // b_check_update does on the main menu and on the prompt.
        const T& b = on<T>(code);
        tap(b.x, b.y);
        steps(20);
    }
    // The prompt as the main menu's check-update button opens it.
    void to_rating()
    {
        to_main();
        press<b_check_update>(screen_main);
        ASSERT_EQ(shown(), screen_rate);
        steps(10);
        // Whatever was opened on the way is dropped, so the log holds what the prompt itself does.
        outside.clear();
    }
    // What the stage-complete screen's next button asks of the menu after a won stage.
    void stage_won()
    {
        // A timer of 1 runs out within the two steps below, which saves playing a stage to get the
        // prompt offered.
        only<controller_menu>().timer[timer_rate] = 1;
        steps(2);
    }

    std::vector<std::string> outside;
    std::ostringstream errors;
};

TEST_F(LinksTest, ShareOffersTheTextInTheLanguageWithTheStoreLink)
{
    to_main();
    g->ds_setting.locale = locale_english;
    press<b_share>(screen_main);
    // Changing the language between two presses must change the text, so it is chosen at the press
    // and not when the button is built.
    g->ds_setting.locale = locale_russian;
    press<b_share>(screen_main);
    EXPECT_EQ(outside, (std::vector<std::string>{
                           "share Cool game! Play it | https://store.example/qx3",
                           "share Классная игра! Сыграй | https://store.example/qx3"}));
}

TEST_F(LinksTest, AReviewStoresRateOpensTheStoreAndEndsThePrompts)
{
    to_rating();
    EXPECT_EQ(g->count(kind_of<st_ui_rate_hero>()), 2);
    press<b_rate_ok>(screen_rate);
    EXPECT_EQ(shown(), screen_main);
    EXPECT_EQ(outside, std::vector<std::string>{std::string("open ") + store});
    // The saved flag is what ends the prompts; the won stage below checks that it is obeyed.
    EXPECT_TRUE(data().read_bool("game", "rate", false));
    stage_won();
    EXPECT_EQ(shown(), screen_main) << "not offered again";
}

TEST_F(LinksTest, CloseAndCheckUpdateLeaveThePromptToComeAgain)
{
    for (bool close : {true, false}) {
        new_run();
        outside.clear();
        to_rating();
        // Closing opens nothing, and check update on the prompt opens the store page, yet neither
        // marks the game as rated, so both lead to the prompt again.
        if (close)
            press<b_rate_close>(screen_rate);
        else
            press<b_check_update>(screen_rate);
        EXPECT_EQ(shown(), screen_main);
        EXPECT_EQ(outside.size(), close ? 0u : 1u) << "check update opens the store page";
        EXPECT_FALSE(sc_game_rated(*g));
        stage_won();
        EXPECT_EQ(shown(), screen_rate) << "offered after the next won stage";
    }
}

TEST_F(LinksTest, OnlyWebAddressesOpen)
{
    struct Case {
        std::string address;
        bool opened;
    };
    // The two web schemes open. A file or script address is refused with a message in the error
    // stream, while an empty address does nothing and reports nothing.
    for (const Case& c :
         {Case{"https://music.example/cc-by", true}, Case{"http://music.example/cc-by", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"", false}}) {
        new_run();
        outside.clear();
        errors.str("");
        to_main();
        g->ds_setting.url.music_license = c.address;
        press<b_credits>(screen_main);
        ASSERT_EQ(shown(), screen_credits);
        steps(10);
        press<b_cc_by>(screen_credits);
        EXPECT_EQ(outside.size(), c.opened ? 1u : 0u) << c.address;
        // Silence is expected in two cases, an opened link and an empty address; a refused one
        // must leave a message.
        EXPECT_EQ(errors.str().empty(), c.opened || c.address.empty())
            << c.address << ": " << errors.str();
    }
}

TEST_F(LinksTest, ThePrivacyPolicyOpensWhenTheGameHasOne)
{
    for (const std::string address : {"https://maker.example/privacy", ""}) {
        new_run();
        outside.clear();
        to_main();
        // The button is pressed in both runs. With an empty address the press must simply open
        // nothing.
        g->ds_setting.url.privacy_policy = address;
        press<b_settings>(screen_main);
        ASSERT_GT(until_shown(screen_settings), 0);
        steps(10);
        press<b_privacy_policy>(screen_settings);
        EXPECT_EQ(outside.size(), address.empty() ? 0u : 1u) << address;
    }
}

TEST_F(LinksTest, MoreGamesOpensTheMakersPageAndGoesWithoutOne)
{
    to_rating();
    press<b_more_games>(screen_rate);
    EXPECT_EQ(outside, std::vector<std::string>{"open https://maker.example/games"});
    new_run();
    // Without a maker's page the button is not created at all, so the test counts the buttons
    // instead of pressing one.
    to_main("");
    press<b_check_update>(screen_main);
    EXPECT_EQ(g->count(kind_of<b_more_games>()), 0) << "on neither the credits nor the prompt";
}

} // namespace
} // namespace qx3
