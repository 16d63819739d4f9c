// The desktop's language: the first of the locales its user prefers, which picks the game's
// language at a first start.

#include "core/codes.h"
#include "core/setting_config.h"
#include "tests/core/boot_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace qx3 {
namespace {

// Sets the desktop's locale variables for one test and puts the machine's own back after.
class DesktopLocale : public ::testing::Test {
protected:
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    DesktopLocale()
    {
        for (const char* n : names)
            if (const char* v = std::getenv(n))
                kept[n] = v;
    }
    ~DesktopLocale() override
    {
        for (const char* n : names)
            if (kept.contains(n))
                ::setenv(n, kept[n].c_str(), 1);
            else
                ::unsetenv(n);
    }
    // Every variable set to the one locale, or all unset.
    void prefer(std::optional<std::string> locale)
    {
        for (const char* n : names)
            if (locale)
                ::setenv(n, locale->c_str(), 1);
            else
                ::unsetenv(n);
    }

    std::map<std::string, std::string> kept;
};

TEST_F(DesktopLocale, GivesTheLanguageAndRegionOfThePreferredLocale)
{
    struct Case {
        std::optional<std::string> locale;
        const char* language;
        const char* region;
    };
    for (const Case& c : {Case{"pt_BR.UTF-8", "pt", "BR"},
                          {"ru_RU", "ru", "RU"},
                          {"en_US.UTF-8", "en", "US"},
                          {"de", "de", ""},
                          {std::nullopt, "en", ""}}) {
        prefer(c.locale);
        DesktopDevice device;
        EXPECT_EQ(device.language(), c.language) << c.locale.value_or("none");
        EXPECT_EQ(device.region(), c.region) << c.locale.value_or("none");
    }
}

class DesktopFirstStart : public test::BootTest, public DesktopLocale {};

TEST_F(DesktopFirstStart, ADesktopInBrazilianPortugueseStartsInIt)
{
    prefer("pt_BR.UTF-8");
    g->device = std::make_unique<DesktopDevice>();
    sc_setting_config(*g);
    EXPECT_EQ(g->ds_setting.locale, locale_brazilian);
    EXPECT_FALSE(data().has("setting", "locale")) << "a language from the device is not saved";
}

} // namespace
} // namespace qx3
