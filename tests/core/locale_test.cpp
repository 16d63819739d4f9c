// The translation table and its look-ups: which text each language shows for a key, the font
// it is drawn in, the scale that keeps it in the key's room, and the flag.

#include "assets/fonts.h"
#include "core/codes.h"
#include "core/locale.h"
#include "core/locale_table.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qx3 {
namespace {

// Each test gets a fresh game with the translation table already built, so a change to the table
// or the language cannot reach the next test.
class Locale : public ::testing::Test {
protected:
    void SetUp() override { sc_locale_config(*g); }
    // Switches the game to the language and leaves it there, then looks the key up. No value means
    // that the language has no text and the caller shows the key itself.
    std::optional<std::string> in(int language, std::string_view key)
    {
        g->ds_setting.locale = language;
        return sc_locale(*g, key);
    }

    std::unique_ptr<Game> g = test::fresh_game();
};

// The look-up has three steps: Brazilian's own text, then the Portuguese one, then no value.
// "respawn" stops at the first, "play" at the second, and "jetpack" passes both.
TEST_F(Locale, BrazilianShowsItsOwnTextsThenThePortugueseOnes)
{
    EXPECT_EQ(in(locale_brazilian, "respawn"), "renascimento");
    EXPECT_EQ(in(locale_portuguese, "respawn"), "reaparecimento");
    EXPECT_EQ(in(locale_brazilian, "play"), "jogar");
    EXPECT_EQ(in(locale_brazilian, "english"), "brasileiro");
    EXPECT_EQ(in(locale_brazilian, "jetpack"), std::nullopt) << "neither has a text: the key";
}

TEST_F(Locale, WhereALanguageHasNoTextTheKeyIsShown)
{
    struct Case {
        int language;
        std::string_view key;
        std::optional<std::string> text;
    };
    // An empty key gives an empty text, not a missing one, even in English. Keys are matched with
    // their case, so "Play" is not "play", and an unknown language such as 42 behaves like one
    // without texts.
    const Case cases[] = {
        {locale_english, "play", std::nullopt},
        {locale_english_us, "play", std::nullopt},
        {locale_english, "", ""},
        {locale_russian, "", ""},
        {locale_russian, "play", "играть"},
        {locale_russian, "team", std::nullopt},
        {locale_russian, "Play", std::nullopt},
        {locale_russian, "jetpack", "джетпак"},
        {locale_italian, "menu", std::nullopt},
        {locale_italian, "play", "giocare"},
        {locale_german, "jetpack", std::nullopt},
        {locale_turkish, "respawn", "yeniden doğmak"},
        {locale_french, "new#coming soon#in updates", "nouveau a venir dans #les mises a jour"},
        {locale_korean, "play", std::nullopt},
        {locale_japanese, "play", std::nullopt},
        {locale_chinese, "play", std::nullopt},
        {42, "play", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in(c.language, c.key), c.text) << c.language << " " << c.key;
}

TEST_F(Locale, RussianAndTurkishDrawTranslationsInTheirOwnAlphabets)
{
    struct Case {
        int language;
        FontId font, drawn;
    };
    // Only the two base fonts are swapped, and only for Russian and Turkish. A font that already
    // belongs to an alphabet stays as it is, so font_1_tr is kept even in Russian.
    for (auto [language, font, drawn] : {Case{locale_russian, font_1, font_1_ru},
                                         {locale_russian, font_2, font_2_ru},
                                         {locale_turkish, font_1, font_1_tr},
                                         {locale_turkish, font_2, font_2_tr},
                                         {locale_russian, font_1_tr, font_1_tr},
                                         {locale_english, font_1, font_1},
                                         {locale_german, font_2, font_2},
                                         {locale_brazilian, font_1, font_1}}) {
        g->ds_setting.locale = language;
        EXPECT_EQ(sc_locale_font(*g, font), drawn) << language << " " << font;
    }
}

TEST_F(Locale, ALongerTranslationShrinksToTheKeysLengthInCharacters)
{
    struct Case {
        int language;
        std::string_view key;
        double factor;
    };
    // The factor is the key's length divided by the text's: "play" has 4 characters and "giocare"
    // 7, giving 4 / 7. Characters are counted, not bytes: "играть" counts as 6 although it takes
    // 12 bytes in UTF-8. Where there is no translation, or the key is empty, the factor is 1.
    for (auto [language, key, factor] : {Case{locale_italian, "play", 4.0 / 7},
                                         {locale_russian, "play", 4.0 / 6},
                                         {locale_turkish, "respawn", 7.0 / 14},
                                         {locale_french, "settings", 1},
                                         {locale_russian, "team", 1},
                                         {locale_english, "play", 1},
                                         {locale_russian, "", 1}}) {
        g->ds_setting.locale = language;
        EXPECT_DOUBLE_EQ(sc_locale_resize(*g, key), factor) << language << " " << key;
    }
}

TEST_F(Locale, TheFlagIsTheLanguagesOwnFrame)
{
    // The language codes must stay consecutive and in the order of the flag frames, because the
    // code itself is the frame number. Values outside the range fall back to frame 0.
    for (int language = locale_english; language <= locale_chinese; ++language) {
        g->ds_setting.locale = language;
        EXPECT_EQ(sc_locale_flag(*g), language);
    }
    for (int other : {-1, 13, 99}) {
        g->ds_setting.locale = other;
        EXPECT_EQ(sc_locale_flag(*g), 0) << other;
    }
}

// Each language's keys left untranslated on purpose; Russian translates every key.
const std::set<std::string_view>& untranslated(int language)
{
    // The sets are static because the function returns a reference to one of them, which has to
    // outlive the call.
    static const std::set<std::string_view> none,
        italian = {"menu", "boss", "bosses", "shop", "jetpack", "..ooh!"},
        others = {"jetpack", "..ooh!"};
    if (language == locale_russian)
        return none;
    return language == locale_italian ? italian : others;
}

TEST_F(Locale, EveryKeyHasATextOrADeliberateAbsenceInEveryLanguage)
{
    const auto& entries = g->locale.entries;
    EXPECT_EQ(entries.size(), 74u);
    const int full[] = {locale_russian, locale_italian, locale_german,    locale_french,
                        locale_turkish, locale_spanish, locale_portuguese};
    int brazilian = 0;
    for (const auto& [key, texts] : entries) {
        // The comparison works both ways: a missing text fails, and so does a text for a key
        // listed as untranslated. Whoever adds such a translation must also take the key out of
        // the list.
        for (int language : full)
            EXPECT_EQ(texts.contains(language), !untranslated(language).contains(key))
                << language << " " << key;
        for (int none :
             {locale_english, locale_english_us, locale_korean, locale_japanese, locale_chinese})
            EXPECT_FALSE(texts.contains(none)) << none << " " << key;
        // Brazilian is only counted, since its missing texts come from Portuguese.
        brazilian += texts.contains(locale_brazilian);
    }
    EXPECT_EQ(brazilian, 7);
    for (std::string_view key : story_caption)
        EXPECT_TRUE(entries.contains(key)) << key;
    // A lesson may leave one of its two lines empty; a line with words must be a key of the table.
    for (const LessonText& l : lesson_text)
        for (std::string_view key : {l.first, l.second})
            EXPECT_TRUE(key.empty() || entries.contains(key)) << key;
}

// The characters a text uses that its font cannot draw ("#" is a line break).
std::u32string undrawable(std::string_view text, std::u32string_view map)
{
    // Works on decoded characters, so a letter of several bytes is looked up once and as a whole.
    // An empty result means that the font draws the full text.
    std::u32string out;
    for (char32_t c : utf8_decode(text))
        if (c != U'#' && map.find(c) == std::u32string_view::npos)
            out += c;
    return out;
}

TEST_F(Locale, EveryDrawnTextUsesOnlyWhatItsFontDraws)
{
    for (const auto& [key, texts] : g->locale.entries) {
        if (key == share_text)
            continue;
        // Keys are held to the Latin map because a key is itself shown where a language has no
        // text.
        EXPECT_TRUE(undrawable(key, font_map_latin).empty()) << key;
        for (const auto& [language, text] : texts) {
            const std::u32string_view map = language == locale_russian   ? font_map_cyrillic
                                            : language == locale_turkish ? font_map_turkish
                                                                         : font_map_latin;
            EXPECT_TRUE(undrawable(text, map).empty()) << language << " " << key << ": " << text;
        }
    }
}

TEST_F(Locale, BuildingAgainStartsAfresh)
{
    // SetUp has built the table once already, so this is a second build over a filled table. The
    // stray key must go and the count return to 74, neither kept nor doubled.
    g->locale.entries["stray"][locale_russian] = "x";
    sc_locale_config(*g);
    EXPECT_FALSE(g->locale.entries.contains("stray"));
    EXPECT_EQ(g->locale.entries.size(), 74u);
}

} // namespace
} // namespace qx3
