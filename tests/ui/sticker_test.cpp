// Stickers: the zoom and fade of the animated ones, which run only while their screen shows,
// and the sound they play as they enter.

#include "core/codes.h"
#include "core/screen_codes.h"
#include "tests/display/recorder.h"
#include "tests/hearing.h"
#include "tests/ui/screen_fixture.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"

namespace qx3 {
namespace {

using Stickers = test::ScreenTest;

// The figures fit a zoom that starts at 10 and falls by 0.5 a draw: 18 draws take off 9 and leave
// 1. The strength takes 12 draws more, so the two ends are recorded apart.
TEST(ZoomFadeEntrance, ReachesFullSizeAfter18DrawsAndFullStrengthAfter30)
{
    ZoomFade z;
    // Draws are counted from 1, so 0 can mean "not reached yet" and only the first draw to arrive
    // is kept.
    int to_size = 0, to_strength = 0;
    for (int n = 1; n <= 40; ++n) {
        z.advance();
        // The comparison is exact, so the entrance must come to rest on 1 itself and not merely
        // close to it.
        if (z.zoom == 1 && to_size == 0)
            to_size = n;
        if (z.alpha == 1 && to_strength == 0)
            to_strength = n;
    }
    EXPECT_EQ(to_size, 18);
    EXPECT_EQ(to_strength, 30);
}

TEST_F(Stickers, APictureOnAHiddenScreenWaitsForItsScreenToZoomIn)
{
    auto& pic = element<st_ui_pic>(screen_finish);
    EXPECT_GE(pic.angle, -5);
    EXPECT_LE(pic.angle, 5);
    test::steps(*g, 5);
    // Five steps on the hidden screen leave the zoom at its start; after the switch two steps
    // bring it from 10 to 9.
    EXPECT_DOUBLE_EQ(pic.entrance.zoom, 10);
    sc_ui_show(*g, screen_finish);
    test::steps(*g, 2);
    EXPECT_DOUBLE_EQ(pic.entrance.zoom, 9);
    EXPECT_DOUBLE_EQ(pic.entrance.alpha, 0.3);
}

// Showing the screen is not enough for a text sticker. Three steps with no text change nothing,
// and the first step after the text is set takes the zoom from 10 to 9.5.
TEST_F(Stickers, ATextStickerWithoutTextHoldsItsEntrance)
{
    auto& t = element<st_ui_text_sticker>(screen_finish);
    sc_ui_show(*g, screen_finish);
    test::steps(*g, 3);
    EXPECT_DOUBLE_EQ(t.entrance.zoom, 10);
    t.text = "win";
    g->step();
    EXPECT_DOUBLE_EQ(t.entrance.zoom, 9.5);
}

TEST_F(Stickers, AnEnteringStickerPlaysItsSoundOnceOneStepAfterItsCreationEvenHidden)
{
    using Steps = std::vector<long>;
    // The sounds played in each of the sticker's first steps, its sound set as its creator does.
    auto sounds = [&](auto& sticker, const char* sound) {
        // The sound is set after creation but before the first step, so a sticker that read it
        // while being created would miss it.
        sticker.sound = sound;
        const AudioRecorder& heard = test::listen(*g);
        Steps per_step;
        for (int step = 0; step < 4; ++step) {
            const int before = static_cast<int>(heard.heard().size());
            g->step();
            per_step.push_back(static_cast<int>(heard.heard().size()) - before);
        }
        // Every sound heard must be this sticker's own, or the counts per step would prove nothing
        // about it.
        EXPECT_EQ(heard.count(sound), static_cast<int>(heard.heard().size()));
        return per_step;
    };
    EXPECT_EQ(sounds(element<st_ui_pic>(screen_finish), "snd_medal_1"), (Steps{1, 0, 0, 0}));
    EXPECT_EQ(sounds(element<st_ui_text_sticker>(screen_finish), "snd_medal_1"),
              (Steps{1, 0, 0, 0}));
    EXPECT_EQ(sounds(element<st_ui_pic>(screen_finish), ""), (Steps{0, 0, 0, 0}))
        << "none plays nothing";
}

TEST_F(Stickers, DefaultsOfTheFillsAndBands)
{
    EXPECT_DOUBLE_EQ(element<st_ui_color>(screen_main).alpha, 0);
    EXPECT_EQ(element<st_ui_color>(screen_main).color, c_white);
    EXPECT_DOUBLE_EQ(element<st_ui_gradient>(screen_main).alpha, 0.85);
    auto& back = element<st_ui_background>(screen_main);
    EXPECT_EQ(back.index, no_sprite);
    EXPECT_DOUBLE_EQ(back.scale, 1);
    EXPECT_DOUBLE_EQ(element<st_ui_misc_menu>(screen_main).scale, 0.6);
}

TEST_F(Stickers, TextsAndTitlesShowInTheChosenLanguageAndItsFont)
{
    auto& rec = test::record(*g);
    auto& still = element<st_ui_text_static>(screen_finish);
    still.text = "play";
    element<st_ui_misc_menu>(screen_finish).text = "team";
    // The language changes after both texts are set, so a sticker has to keep the key and look the
    // words up later.
    g->ds_setting.locale = locale_russian;
    sc_ui_show(*g, screen_finish);
    g->step();
    // Clearing between two steps leaves the drawing of a single step, so each letter is counted
    // once.
    rec.sprites.clear();
    g->step();
    const test::DrawnText drawn = test::drawn_text(*g, rec);
    EXPECT_NE(drawn.text.find("играть"), std::string::npos) << drawn.text;
    EXPECT_NE(drawn.text.find("team"), std::string::npos) << "untranslated, in English";
    int cyrillic = 0;
    for (const SpriteDraw& s : rec.sprites)
        cyrillic += s.sprite == g->fonts[font_1_ru]->picture;
    // "играть" has six letters, each one sprite from the Russian font's picture; "team" adds none.
    EXPECT_EQ(cyrillic, 6);
}

} // namespace
} // namespace qx3
