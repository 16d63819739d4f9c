// The text routines: drawing a caption in the chosen language and its font, the drawing state
// they leave, and the formats of times and amounts.

#include "core/codes.h"
#include "core/locale_table.h"
#include "tests/display/recorder.h"
#include "tests/harness.h"
#include "ui/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace qx3 {
namespace {

// The fixture loads the art and the language table before each test and records what the game
// draws. Tests draw straight through the text routines, without running a step.
class Text : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::add_art(*g);
        sc_locale_config(*g);
    }
    // Reads the recorded text and then empties the record, so that the next case in a loop sees
    // its own letters only.
    test::DrawnText drawn()
    {
        test::DrawnText t = test::drawn_text(*g, rec);
        rec.sprites.clear();
        return t;
    }

    // The game must be declared before the recorder, since members are initialized in this order
    // and the recorder is attached to the game.
    std::unique_ptr<Game> g = test::fresh_game();
    test::Recorder& rec = test::record(*g);
};

TEST_F(Text, ACaptionIsDrawnInItsLanguageAndItsLanguagesFont)
{
    struct Case {
        int language;
        std::string_view key;
        FontId font;
        std::string text;
        FontId drawn_in;
    };
    // A caption with a translation is drawn in the language's own variant of the font, if it has
    // one: Russian turns font_1 into font_1_ru, while Brazilian keeps font_1. A key without a
    // translation is drawn as it stands in the font asked for, as "team" is in Russian.
    const Case cases[] = {
        {locale_russian, "play", font_1, "играть", font_1_ru},
        {locale_russian, "team", font_1, "team", font_1},
        {locale_russian, "play", font_2, "играть", font_2_ru},
        {locale_turkish, "respawn", font_1, "yenidendoğmak", font_1_tr},
        {locale_brazilian, "respawn", font_1, "renascimento", font_1},
        {locale_brazilian, "play", font_2, "jogar", font_2},
        {locale_brazilian, "jetpack", font_1, "jetpack", font_1},
        {locale_english, "play", font_1, "play", font_1},
    };
    for (const Case& c : cases) {
        g->ds_setting.locale = c.language;
        sc_locale_draw_text(*g, c.key, 640, 360, {.font = c.font});
        const test::DrawnText t = drawn();
        EXPECT_EQ(t.text, c.text) << c.language << " " << c.key;
        EXPECT_EQ(t.font, c.drawn_in) << c.language << " " << c.key;
    }
}

TEST_F(Text, DrawingPutsColourAndAlphaBackButKeepsAlignmentAndFont)
{
    sc_draw_text(*g, "ab", 100, 100,
                 {.color = c_red,
                  .alpha = 0.5,
                  .halign = align_right,
                  .valign = align_bottom,
                  .font = font_2});
    // The count is asserted because the lines below index both sprites.
    ASSERT_EQ(rec.sprites.size(), 2u);
    EXPECT_EQ(rec.sprites[0].tint, c_red);
    EXPECT_EQ(rec.sprites[0].alpha, 0.5);
    EXPECT_LT(rec.sprites[1].x, 100) << "right-aligned: the text ends at its point";
    EXPECT_EQ(g->draw.color, c_white);
    EXPECT_EQ(g->draw.alpha, 1);
    // Alignment and font outlive the call, so code that draws from this state next finds right,
    // bottom and font_2 there, not what was set before.
    EXPECT_EQ(g->draw.halign, align_right);
    EXPECT_EQ(g->draw.valign, align_bottom);
    EXPECT_EQ(g->draw.font, font_2);
}

TEST_F(Text, ATimeShowsItsWholeSecondsAndTheHundredthsCutShort)
{
    struct Case {
        double seconds;
        std::string whole, hundredths;
    };
    // The hundredths are cut, not rounded: 10.999 gives 99 and does not become 11.00. They keep
    // two digits, so 65.078 gives 07, and 61 steps of 1/60 s, about 1.0167, give 01. A negative
    // time carries its sign on the whole part only.
    for (const Case& c : {Case{3.5, "3.", "50"},
                          {10.999, "10.", "99"},
                          {65.29, "65.", "29"},
                          {65.078, "65.", "07"},
                          {0, "0.", "00"},
                          {1.0 / 60 * 61, "1.", "01"},
                          {-3.5, "-3.", "50"}}) {
        sc_draw_text_2dec(*g, c.seconds, 200, 100, {.scale = 2});
        std::string whole, small;
        // Each sprite is read through a recorder of its own, so its letter can be sorted by side:
        // left of x = 200 belongs to the seconds, the rest to the hundredths.
        for (const SpriteDraw& s : rec.sprites) {
            test::Recorder one;
            one.sprites = {s};
            (s.x < 200 ? whole : small) += test::drawn_text(*g, one).text;
            // The hundredths are drawn at 0.7 of the size asked for: 2 gives 1.4.
            EXPECT_DOUBLE_EQ(s.xscale, s.x < 200 ? 2 : 1.4) << c.seconds;
        }
        rec.sprites.clear();
        EXPECT_EQ(whole, c.whole) << c.seconds;
        EXPECT_EQ(small, c.hundredths) << c.seconds;
    }
    EXPECT_EQ(g->draw.halign, align_left);
    EXPECT_EQ(g->draw.valign, align_middle);
}

// Converting NaN to an integer is undefined in C++, so it has to be caught before the time is
// split into its parts.
TEST_F(Text, ATimeThatIsNoNumberShowsNought)
{
    sc_draw_text_2dec(*g, std::numeric_limits<double>::quiet_NaN(), 200, 100);
    EXPECT_EQ(drawn().text, "0.00");
}

TEST(TextForm3Dec, PutsACommaBeforeEachGroupOfThreeDigits)
{
    struct Case {
        long long n;
        const char* text;
    };
    // The sign must not count as a digit, or -123 would come out as "-,123". LLONG_MIN is here
    // because its positive counterpart does not fit in a long long, so the number cannot simply be
    // negated before grouping.
    for (auto [n, text] : {Case{1234567, "1,234,567"},
                           {1000, "1,000"},
                           {999, "999"},
                           {0, "0"},
                           {-123, "-123"},
                           {-123456, "-123,456"},
                           {LLONG_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(sc_text_form_3dec(n), text) << n;
}

} // namespace
} // namespace qx3
