// The sprite fonts: which frame each character draws, line breaks, widths, alignment,
// turning and wrapping.

#include "assets/fonts.h"
#include "tests/display/recorder.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Tests text drawing by giving a fresh game a recorder in place of a renderer and reading back the
// sprite draws that draw.text makes. The game, its recorder and the art are set up anew before
// each test. frames_of clears the record, draws a string and turns the recorded sprites into frame
// numbers, while widths and heights are asked of g->draw directly. Font and alignment are state on
// g->draw, so a test sets what its numbers depend on.
class Fonts : public ::testing::Test {
protected:
    void SetUp() override { test::add_art(*g); }
    // Leaves the font set on g->draw, so a width asked for afterwards in the same test is measured
    // in the font drawn last.
    std::vector<int> frames_of(const std::string& text, FontId font)
    {
        rec.sprites.clear();
        g->draw.font = font;
        g->draw.text(100, 100, text);
        std::vector<int> out;
        for (const auto& s : rec.sprites)
            out.push_back(static_cast<int>(s.frame));
        return out;
    }
    const SpriteFont& font(FontId id) { return *g->fonts[id]; }

    // Must stay above rec: members are initialised in order of declaration, and record(*g) needs
    // the game. The game owns the recorder as its renderer, so rec dangles if that renderer is
    // replaced.
    std::unique_ptr<Game> g = test::fresh_game();
    test::Recorder& rec = test::record(*g);
};

TEST_F(Fonts, TheSixFontsAndTheirMaps)
{
    ASSERT_EQ(g->fonts.size(), 6);
    for (FontId f : {font_1, font_2, font_1_ru, font_2_ru, font_1_tr, font_2_tr}) {
        // A character's frame is its index in the map. The Russian maps have 34 places (0 to 33)
        // before the letters and then the 33 letters from frame 34 to 66, which makes 67.
        EXPECT_EQ(font(f).map.size(), f == font_1_ru || f == font_2_ru ? 67u : 69u);
        // The strip needs one frame for each place in the map, or the last characters would have
        // no picture.
        EXPECT_EQ(g->sprites[font(f).picture].frames, static_cast<int>(font(f).map.size()));
        EXPECT_GT(font(f).height, 10);
    }
    EXPECT_EQ(font(font_1).spacing, 2);
    EXPECT_EQ(font(font_2_ru).spacing, -4);
    EXPECT_EQ(g->fonts.find("font_2_tr"), font_2_tr);
}

TEST_F(Fonts, EachCharacterDrawsItsPlaceInTheMap)
{
    EXPECT_EQ(frames_of("1?", font_1), (std::vector<int>{1, 33}));
    EXPECT_EQ(frames_of("qa", font_1), (std::vector<int>{34, 44}));
    EXPECT_EQ(frames_of("ñ", font_1), (std::vector<int>{68}));
    EXPECT_EQ(frames_of("ая", font_1_ru), (std::vector<int>{34, 66}));
}

TEST_F(Fonts, TurkishDottedAndDotlessIDrawDifferentFrames)
{
    const auto dotless = frames_of("ı", font_1_tr);
    const auto dotted = frames_of("i", font_1_tr);
    ASSERT_EQ(dotless.size(), 1u);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotless[0], frames_of("i", font_1)[0]) << "ı takes the Latin i's place";
    EXPECT_EQ(dotted[0], 34 + 32) << "i takes the place after ğ";
    EXPECT_NE(dotless[0], dotted[0]);
}

// The Turkish fonts have glyph strips of their own, so a dotless ı shows without its dot
// although it takes the Latin i's frame.
TEST_F(Fonts, TurkishGlyphsShowTheirOwnLetters)
{
    const Picture latin = paint_font_strip("s_font_1_en");
    const Picture turkish = paint_font_strip("s_font_1_tr");
    // Two empty strips would agree in width, so one is checked for content first.
    ASSERT_FALSE(latin.empty());
    ASSERT_EQ(latin.width, turkish.width);
    const int cell = g->sprites[font(font_1).picture].width;
    // Frames lie side by side, so frame n starts at column n * cell. With a cell of 20, frame 2 is
    // columns 40 to 59 of every row.
    auto frame = [&](const Picture& p, int n) {
        std::vector<std::uint32_t> px;
        for (int y = 0; y < p.height; ++y)
            for (int x = n * cell; x < (n + 1) * cell; ++x)
                px.push_back(p.at(x, y));
        return px;
    };
    const int i = font(font_1).frame_of(U'i');
    EXPECT_NE(frame(turkish, i), frame(latin, i)) << "ı is not the Latin i";
    EXPECT_EQ(frame(turkish, font(font_1_tr).frame_of(U'i')), frame(latin, i))
        << "the Turkish i is the Latin i";
    // 34 is q's place in the Latin map. The Turkish map is asked for its own place for q, and the
    // two strips must show the same letter there.
    EXPECT_EQ(frame(turkish, font(font_1_tr).frame_of(U'q')), frame(latin, 34));
}

TEST_F(Fonts, CharactersOutsideTheMapAreNotDrawn)
{
    EXPECT_TRUE(frames_of("A", font_1).empty());
    EXPECT_TRUE(frames_of("Hello", font_2).empty() == false) << "only the lower-case part draws";
    EXPECT_EQ(frames_of("Hello", font_2).size(), 4u);
    EXPECT_TRUE(frames_of("€", font_1).empty());
    EXPECT_TRUE(frames_of("abc", font_1_ru).empty());
    // A space takes room but draws nothing, and so does the Latin maps' second space.
    EXPECT_EQ(frames_of("a b", font_1).size(), 2u);
    // Both widths are measured in font_1, which the last frames_of call left set.
    EXPECT_GT(g->draw.text_width("a  b"), g->draw.text_width("ab"));
    // Bytes that are no UTF-8 read as nothing.
    EXPECT_EQ(frames_of(std::string("a\xff\xc3") + "b", font_1).size(), 2u);
}

TEST_F(Fonts, HashBreaksTheLine)
{
    g->draw.font = font_1;
    g->draw.halign = align_left;
    g->draw.valign = align_top;
    rec.sprites.clear();
    g->draw.text(10, 20, "ab#c");
    ASSERT_EQ(rec.sprites.size(), 3u);
    EXPECT_EQ(rec.sprites[2].x, 10) << "the new line starts at the left again";
    EXPECT_EQ(rec.sprites[2].y, 20 + font(font_1).height);
    EXPECT_EQ(rec.sprites[0].y, 20);
    EXPECT_EQ(g->draw.text_height("ab#c"), 2 * font(font_1).height);
    // The width of a text is that of its widest line, here "ab" and not "c".
    EXPECT_EQ(g->draw.text_width("ab#c"), g->draw.text_width("ab"));
}

TEST_F(Fonts, WidthAddsTheGlyphsAndTheSpacing)
{
    g->draw.font = font_2;
    const SpriteFont& f = font(font_2);
    const int a = f.widths[static_cast<size_t>(f.frame_of(U'a'))];
    const int b = f.widths[static_cast<size_t>(f.frame_of(U'b'))];
    // Spacing stands between glyphs and not after the last, so two glyphs take it once: widths of
    // 30 and 28 would give 54.
    EXPECT_EQ(g->draw.text_width("ab"), a + b - 4);
    EXPECT_EQ(g->draw.text_width(""), 0);
}

TEST_F(Fonts, AlignmentScaleAndAngle)
{
    g->draw.font = font_1;
    const double w = g->draw.text_width("ab");
    const double h = font(font_1).height;
    g->draw.halign = align_center;
    g->draw.valign = align_middle;
    rec.sprites.clear();
    g->draw.text(200, 100, "ab", 2, 2);
    ASSERT_EQ(rec.sprites.size(), 2u);
    // At scale 2 the text is 2 * w wide and half of that lies left of the centre. Were w 40, the
    // first glyph would start at 160.
    EXPECT_DOUBLE_EQ(rec.sprites[0].x, 200 - w);
    EXPECT_DOUBLE_EQ(rec.sprites[0].y, 100 - h);
    EXPECT_EQ(rec.sprites[0].xscale, 2);

    g->draw.halign = align_left;
    g->draw.valign = align_top;
    rec.sprites.clear();
    g->draw.text(200, 100, "ab", 1, 1, 90);
    ASSERT_EQ(rec.sprites.size(), 2u);
    // The tolerance is there because the cosine of 90 degrees does not come out as exactly zero in
    // floating point.
    EXPECT_NEAR(rec.sprites[1].x, 200, 1e-9) << "turned a quarter, the line runs upward";
    EXPECT_LT(rec.sprites[1].y, 100);
    EXPECT_EQ(rec.sprites[1].angle, 90);
}

TEST_F(Fonts, WrapsAtSpacesToTheWidth)
{
    g->draw.font = font_1;
    const double word = g->draw.text_width("word");
    // A line step of -1 means the font's own height. Two words and a space fit in 2.5 words, so
    // the third word wraps.
    EXPECT_EQ(g->draw.text_height("word word word", -1, word * 2.5), 2 * font(font_1).height);
    EXPECT_EQ(g->draw.text_height("word word word", -1, word), 3 * font(font_1).height);
    // A word longer than the width keeps its own line rather than vanishing.
    EXPECT_EQ(g->draw.text_width("word", 5), word);
}

TEST_F(Fonts, NothingIsDrawnWithoutARenderer)
{
    // A game of its own, because the fixture's already has a recorder.
    auto h = test::fresh_game();
    test::add_art(*h);
    h->draw.text(0, 0, "abc"); // no renderer: returns at once
    EXPECT_GT(h->draw.text_width("abc"), 0) << "widths are known headless";
}

} // namespace
} // namespace qx3
