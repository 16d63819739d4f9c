// The pause screen's challenge sticker: a speedrun's medal times and best time, an arena's
// bots, read a step after it is made.

#include "core/challenge_table.h"
#include "core/game.h"
#include "engine/ini_file.h"
#include "screens/pause_screen.h"
#include "tests/level/level_fixture.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Opens the pause screen over a level with a standing hero and reads what its sticker took from
// the challenge table and the data file. Each test prepares both before calling opened, which
// steps once because the sticker reads them only then.
class PauseSticker : public test::LevelTest {
protected:
    PauseSticker() { hero_at(300, floor_y - 24); }
    const st_ui_pause& opened()
    {
        sc_ui_pause(*g);
        steps(1);
        return *g->first<st_ui_pause>();
    }
};

TEST_F(PauseSticker, ASpeedrunShowsItsMedalTimesAnyAndItsBestTimeOrDots)
{
    const ChallengeEntry& c = first_challenge(mode_speedrun);
    start(mode_speedrun);
    const st_ui_pause& none_yet = opened();
    ASSERT_TRUE(none_yet.read);
    EXPECT_FALSE(none_yet.best_time) << "drawn as \"...\"";
    ASSERT_EQ(none_yet.medal_text.size(), c.medal_time.size() + 1);
    EXPECT_EQ(none_yet.medal_text.back(), "<any>");
    EXPECT_EQ(none_yet.medal_time, c.medal_time);

    g->ini(g->ds_ini.game).write_real("challenge_" + sc_challenge_name(*g), "best_time", 23.45);
    // opened answers the first sticker it finds, so the old one, read without a best time, has to
    // go.
    g->destroy(*g->first<st_ui_pause>());
    EXPECT_EQ(opened().best_time, 23.45);
}

TEST_F(PauseSticker, AnArenaBotTheTableLacksHasNoPicture)
{
    first_challenge(mode_arena);
    ChallengeEntry& c = g->ds_challenge.entries.at(sc_challenge_name(*g));
    ASSERT_FALSE(c.bot.empty());
    // The known bot stands on both sides of the unknown one: two pictures show that the gap is
    // skipped, the rest still read and a repeat kept.
    c.bot = {c.bot.front(), "no_such_bot", c.bot.front()};
    start(mode_arena);
    const st_ui_pause& p = opened();
    ASSERT_TRUE(p.read);
    EXPECT_EQ(p.bot_skin.size(), 2u);
    EXPECT_TRUE(p.medal_text.empty()) << "no medals in the arena";
}

} // namespace
} // namespace qx3
