// The balance distances made cumulative, the settings with their saved values and the
// consent answer, and the language chosen at start.

#include "core/balance_config.h"
#include "core/setting_config.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Each test starts with its own folder and game from the fixture. A case puts its file in place
// first and then calls build, which can run several times on the same game.
class SettingsTest : public test::BootTest, public ::testing::Test {
protected:
    void build() { sc_setting_config(*g); }
};

TEST(Balance, DistancesAreMadeCumulative)
{
    auto g = test::fresh_game();
    sc_balance_config(*g);
    const auto& d = g->ds_logic.distance;
    // The distances add up: shoot ends at 640, active lies 160 beyond at 800, and sleep adds 320
    // more for a creature (1120) or 640 for a boss (1440). The huge sleep step for friend_ is
    // likewise added to 800.
    EXPECT_EQ(d.shoot.creature, 640);
    EXPECT_EQ(d.active.creature, 800);
    EXPECT_EQ(d.active.boss, 800);
    EXPECT_EQ(d.sleep.creature, 1120);
    EXPECT_EQ(d.sleep.boss, 1440);
    EXPECT_EQ(d.sleep.friend_, 999999 + 800);
    EXPECT_EQ(d.free.ground[1], 240);
    EXPECT_EQ(g->ds_health.actor.speedrun, 11);
    EXPECT_EQ(g->ds_damage.enemy.speedrun, 24);
    sc_balance_config(*g);
    EXPECT_EQ(g->ds_logic.distance.sleep.creature, 1120) << "building again starts afresh";
}

TEST_F(SettingsTest, DefaultsOnAFirstStart)
{
    build();
    const auto& s = g->ds_setting;
    EXPECT_EQ(s.sound.current, 1);
    EXPECT_EQ(s.music.current, 1);
    EXPECT_EQ(s.control_set, 0);
    EXPECT_TRUE(s.weapon_auto);
    EXPECT_EQ(s.control_cfg, climb_hold_direction);
    EXPECT_FALSE(s.ads.gdpr_consent);
    EXPECT_EQ(s.url.game, s.url.android);
    EXPECT_TRUE(s.url.developer.ios.empty());
    EXPECT_EQ(s.locale, locale_english);
    EXPECT_EQ(s.locale_list, (std::vector<int>{0, 1, 2, 3, 5, 4, 6, 7, 8, 9}));
    // s refers to the live settings, so a second fill that appended to the list would show here as
    // 20 entries.
    sc_locale_setup(*g);
    EXPECT_EQ(s.locale_list.size(), 10u) << "the chooser's order is filled once";
    IniFile consent(file("qx3_gdpr.ini"));
    EXPECT_TRUE(consent.has("GDPR", "WITHDRAW"));
    // The fallback is true, so a missing or unreadable key fails the check; only a stored false
    // passes.
    EXPECT_FALSE(consent.read_bool("GDPR", "WITHDRAW", true));
}

TEST_F(SettingsTest, SavedSettingsAreReadAndHeldToTheirRanges)
{
    struct Case {
        std::string file;
        double sound, music, controls;
        bool weapon_auto;
        int control_cfg;
    };
    // Out-of-range volumes and controls go to the nearest limit (7 to 1, -3 to 0, 9 to 1), but a
    // control_cfg of 3 falls back to 1, as an absent key does, and not to 2. Text and nan give the
    // default, while -0.5 is in range and stays.
    const Case cases[] = {
        {"sound = 0\nmusic = 1\n", 0, 1, 0, true, 1},
        {"sound = 0.25\nmusic = 0.5\ncontrols = -1\nweapon_auto = 0\ncontrol_cfg = 2\n", 0.25, 0.5,
         -1, false, 2},
        {"sound = 7\nmusic = -3\ncontrols = 9\nweapon_auto = 5\ncontrol_cfg = 3\n", 1, 0, 1, true,
         1},
        {"sound = loud\nmusic = nan\ncontrols = -0.5\ncontrol_cfg = two\n", 1, 1, -0.5, true, 1},
    };
    for (const Case& c : cases) {
        write("qx3_data.ini", "[setting]\n" + c.file);
        // The game is reused, so each build must overwrite what the last case left: music is 0
        // after the third case and has to be 1 again after "nan".
        build();
        const auto& s = g->ds_setting;
        EXPECT_EQ(s.sound.current, c.sound) << c.file;
        EXPECT_EQ(s.music.current, c.music) << c.file;
        EXPECT_EQ(s.control_set, c.controls) << c.file;
        EXPECT_EQ(s.weapon_auto, c.weapon_auto) << c.file;
        EXPECT_EQ(s.control_cfg, c.control_cfg) << c.file;
    }
}

TEST_F(SettingsTest, ConsentIsReadAndWithdrawalCleared)
{
    struct Case {
        const char* file;
        bool consent;
    };
    // One element must name Case, since the type of the list can't be deduced from bare braces. Of
    // these values only 1 counts as consent; 2 and "yes" do not.
    for (auto [text, consent] : {Case{"[GDPR]\nCONSENT = 1\nWITHDRAW = 1\n", true},
                                 {"[GDPR]\nCONSENT = 0\n", false},
                                 {"[GDPR]\nCONSENT = yes\n", false},
                                 {"[GDPR]\nCONSENT = 2\n", false},
                                 {"garbage\x01\x02", false}}) {
        write("qx3_gdpr.ini", text);
        build();
        EXPECT_EQ(g->ds_setting.ads.gdpr_consent, consent) << text;
        // This holds even for the file without a readable section: after a build, WITHDRAW is
        // stored as false whatever was there.
        EXPECT_FALSE(IniFile(file("qx3_gdpr.ini")).read_bool("GDPR", "WITHDRAW", true)) << text;
    }
}

TEST_F(SettingsTest, LanguageFromTheDeviceIsNotSaved)
{
    struct Case {
        const char* language;
        const char* region;
        int locale;
        bool saved;
    };
    // The region decides between variants of English and Portuguese, but de_AT is plain German. An
    // unknown language with region US gives US English unsaved, while ja, ko and zh give English
    // and do store it.
    const Case cases[] = {
        {"en", "US", locale_english_us, false}, {"en", "GB", locale_english, false},
        {"pt", "BR", locale_brazilian, false},  {"pt", "PT", locale_portuguese, false},
        {"ru", "RU", locale_russian, false},    {"tr", "TR", locale_turkish, false},
        {"de", "AT", locale_german, false},     {"xx", "US", locale_english_us, false},
        {"ja", "JP", locale_english, true},     {"ko", "KR", locale_english, true},
        {"zh", "CN", locale_english, true},
    };
    for (const Case& c : cases) {
        // A locale stored by an earlier case would win over the device and make the has check
        // below true. Removing a file that isn't there is no error.
        std::filesystem::remove(file("qx3_data.ini"));
        g->device = std::make_unique<test::FixedDevice>(c.language, c.region);
        build();
        EXPECT_EQ(g->ds_setting.locale, c.locale) << c.language << "_" << c.region;
        EXPECT_EQ(data().has("setting", "locale"), c.saved) << c.language << "_" << c.region;
    }
}

TEST_F(SettingsTest, ASavedLanguageWinsUnlessItIsNotSelectable)
{
    // The device speaks Russian, so an English result shows that a rejected saved value falls back
    // to English without asking the device.
    g->device = std::make_unique<test::FixedDevice>("ru", "RU");
    struct Case {
        const char* saved;
        int locale;
    };
    for (auto [saved, locale] : {Case{"5", locale_french},
                                 {"0", locale_english},
                                 {"11", locale_english},
                                 {"2.5", locale_english},
                                 {"-4", locale_english},
                                 {"russian", locale_english}}) {
        write("qx3_data.ini", std::string("[setting]\nlocale = ") + saved + "\n");
        build();
        EXPECT_EQ(g->ds_setting.locale, locale) << saved;
        // The file is corrected too: after a build from "11" or "russian" it holds the number of
        // the English locale.
        EXPECT_EQ(data().read_real("setting", "locale", none), locale) << saved;
    }
}

} // namespace
} // namespace qx3
