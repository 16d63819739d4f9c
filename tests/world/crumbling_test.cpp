// Walls that go away: a row of bricks cracking outward from the hero's touch, vanishing at
// once and coming back at his respawn; a lone brick; the builders' rows and grids; a chain
// key dissolving its locks and every tile joined to them; a conveyor carrying to the left.

#include "tests/world/level.h"
#include "world/obj_key.h"
#include "world/obj_wall_brick.h"
#include "world/obj_wall_chain.h"
#include "world/obj_wall_conveer.h"
#include "world/pause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qx3 {
namespace {

// The builder at a top-left corner, scaled to cover `columns` x `rows` cells of 48 px.
template <class Builder> void build(Game& g, double x, double y, double columns, double rows)
{
    RoomData room = test::room("built");
    // The placement's point is the middle of the covered area, half a cell of 24 px for each
    // column and row. For 5 x 1 cells at (200, 600) it is (320, 624), and the area runs from x 200
    // to 440.
    Placement& p = test::put(room, kind_of<Builder>(), x + 24 * columns, y + 24 * rows);
    p.xscale = columns;
    p.yscale = rows;
    p.scaled = true;
    g.add_room(room);
    // Entering changes the level's room, so heroes, locks and loose tiles are to be added after
    // build().
    g.enter_room("built");
}

std::vector<obj_wall_brick*> bricks(Game& g)
{
    return g.all<obj_wall_brick>();
}

// The step each brick first showed its cracked frame, and the step the row vanished.
struct Crumble {
    // Both members count steps from 0, with -1 for "not seen yet"; cracked is indexed in the order
    // bricks() returns.
    std::vector<int> cracked;
    int vanished = -1;
};

Crumble watch(test::Level& l, int steps)
{
    // The row is fetched once and its pointers are kept throughout: a vanished brick is hidden and
    // moved away but still exists, so it can be read afterwards.
    const auto row = bricks(*l.g);
    Crumble c;
    c.cracked.assign(row.size(), -1);
    for (int n = 0; n < steps && c.vanished < 0; ++n) {
        l.steps(1);
        // The first crack is told by the countdown having dropped below timer_def, not by reading
        // the frame. Only the first such step is recorded.
        for (size_t k = 0; k < row.size(); ++k)
            if (c.cracked[k] < 0 && row[k]->brick_timer < row[k]->timer_def)
                c.cracked[k] = n;
        // A step must leave the row either wholly hidden or wholly shown; anything between fails
        // at once, in the step where it happens.
        if (std::all_of(row.begin(), row.end(), [](auto* b) { return b->hide; }))
            c.vanished = n;
        else
            EXPECT_TRUE(std::none_of(row.begin(), row.end(), [](auto* b) { return b->hide; }))
                << "the row vanishes all at once";
    }
    return c;
}

TEST(Bricks, ARowCracksOutwardVanishesAtOnceAndComesBackAtTheRespawn)
{
    test::Level l;
    test::add_art(*l.g);
    build<obj_wall_brick_zone>(*l.g, 200, 600, 5, 1);
    const auto row = bricks(*l.g);
    // This stops the test before indices up to 4 are used on a shorter row.
    ASSERT_EQ(row.size(), 5u);
    for (size_t k = 0; k < row.size(); ++k) {
        EXPECT_DOUBLE_EQ(row[k]->x, 200 + 48.0 * static_cast<double>(k));
        EXPECT_EQ(row[k]->count, 5);
        EXPECT_EQ(row[k]->index, row[0]->index);
    }
    // He stands at x 320, the middle of the third brick. His 44 px body spans 298 to 342, within
    // that brick's 296 to 344, so no neighbour is touched and the cracking must start at index 2.
    l.hero(200 + 2 * 48 + 24, 600 - 24);
    const Crumble c = watch(l, 200);
    ASSERT_GE(c.cracked[2], 0);
    // The crack moves one brick each 15 steps in both directions: if brick 2 cracks in step n,
    // bricks 1 and 3 follow in n + 15, and bricks 0 and 4 in n + 30.
    EXPECT_EQ(c.cracked[1] - c.cracked[2], 15);
    EXPECT_EQ(c.cracked[3] - c.cracked[2], 15);
    EXPECT_EQ(c.cracked[0] - c.cracked[1], 15);
    EXPECT_EQ(c.cracked[4] - c.cracked[3], 15);
    ASSERT_GT(c.vanished, c.cracked[0]);
    EXPECT_LT(row[0]->x, 0) << "moved out of the room";
    l.steps(30);
    // By now he may have fallen out of the room and died, so a missing hero passes as well as one
    // without ground under him.
    const actor* h = l.g->first<actor>();
    EXPECT_TRUE(!h || !h->_bottom) << "he fell through";
    // The restore timers are cut to 1 so that the next step brings the bricks back, without
    // waiting out the real delay. The loop must reach the whole row, as each brick has its own
    // timer.
    for (obj_wall_brick* b : bricks(*l.g))
        b->timer[timer_brick_restore] = 1;
    l.steps(1);
    for (size_t k = 0; k < row.size(); ++k) {
        EXPECT_FALSE(row[k]->hide);
        EXPECT_FALSE(row[k]->active);
        // The x they had before being moved out has to return exactly, along with a full countdown
        // of 15, ready for another touch.
        EXPECT_DOUBLE_EQ(row[k]->x, 200 + 48.0 * static_cast<double>(k));
        EXPECT_EQ(row[k]->brick_timer, 15);
        EXPECT_DOUBLE_EQ(row[k]->frame, row[k]->sprite_info().frames - 2);
    }
}

TEST(Bricks, ALoneBrickVanishesWhenItsOwnCountdownEnds)
{
    test::Level l;
    auto& b = l.wall<obj_wall_brick>(200, 600, 48, 48);
    l.hero(224, 576);
    l.steps(40);
    EXPECT_TRUE(b.hide);
}

TEST(Bricks, ASquareBuilderLaysARowAndATallOneAColumn)
{
    struct Case {
        double columns, rows;
        double dx, dy;
    };
    for (auto [columns, rows, dx, dy] : {Case{3, 3, 48, 0}, Case{1, 4, 0, 48}}) {
        test::Level l;
        build<obj_wall_brick_zone>(*l.g, 200, 200, columns, rows);
        const auto laid = bricks(*l.g);
        // The longer side sets the number: a 3 x 3 builder lays three bricks, not nine, and a 1 x
        // 4 one lays four. Equal sides count as a row.
        ASSERT_EQ(laid.size(), static_cast<size_t>(std::max(columns, rows)));
        EXPECT_DOUBLE_EQ(laid[1]->x - laid[0]->x, dx);
        EXPECT_DOUBLE_EQ(laid[1]->y - laid[0]->y, dy);
        EXPECT_EQ(l.g->count(kind_of<obj_wall_brick_zone>()), 0);
    }
}

TEST(Bricks, ThePauseHoldsTheCrumbling)
{
    test::Level l;
    auto& b = l.wall<obj_wall_brick>(200, 600, 48, 48);
    l.hero(224, 576);
    l.steps(5);
    const int left = b.brick_timer;
    sc_pause(*l.g, true);
    // A hundred steps is well past the 40 in which a lone brick is gone, so a countdown running on
    // through the pause could not go unnoticed.
    l.steps(100);
    EXPECT_EQ(b.brick_timer, left);
    EXPECT_FALSE(b.hide);
    sc_pause(*l.g, false);
    l.steps(40);
    EXPECT_TRUE(b.hide);
}

TEST(Chains, AChainKeyDissolvesItsLocksAndEveryJoinedTileAtFifteenStepsATile)
{
    test::Level l;
    build<obj_wall_chain_zone>(*l.g, 300, 400, 3, 1);
    // The lock ends at x 300, where the three tiles begin, so it is joined to them. The tile at
    // 600 has a gap on both sides, and the second lock differs from the first by its index of 2.
    auto& lock = l.wall<obj_wall_chain_lock>(252, 400, 48, 48);
    auto& other = l.wall<obj_wall_chain_lock>(800, 400, 48, 48);
    other.index = 2;
    auto& apart = l.wall<obj_wall_chain>(600, 400, 48, 48);
    auto& key = l.g->create<obj_key_chain>(100, 100);
    std::vector<obj_wall_chain*> row{&lock};
    // all() also returns the locks, being a kind of chain wall, hence the exact kind test. The
    // lock leads the list and the tiles must follow from left to right, since the gaps are
    // measured between neighbours in it.
    for (obj_wall_chain* c : l.g->all<obj_wall_chain>())
        if (c->kind() == kind_of<obj_wall_chain>() && c != &apart)
            row.push_back(c);
    ASSERT_EQ(row.size(), 4u);
    std::vector<int> set_off(row.size(), -1);
    l.g->destroy(key);
    for (int n = 0; n < 120; ++n) {
        l.steps(1);
        // The set_off test comes first on purpose: a tile already recorded may since have been
        // destroyed, and its pointer is then no longer followed.
        for (size_t k = 0; k < row.size(); ++k)
            if (set_off[k] < 0 && l.g->exists(row[k]->id()) && row[k]->active)
                set_off[k] = n;
    }
    for (size_t k = 1; k < row.size(); ++k)
        EXPECT_EQ(set_off[k] - set_off[k - 1], 15) << "tile " << k;
    EXPECT_EQ(l.g->count(kind_of<obj_wall_chain>()), 2) << "the tile apart and the other lock";
    EXPECT_FALSE(other.active);
    EXPECT_FALSE(apart.active);
}

TEST(Chains, ATileSetOffStaysSolidThoughUnseenForTwentySteps)
{
    test::Level l;
    auto& tile = l.wall<obj_wall_chain>(200, 600, 48, 48);
    // The id is kept because the reference is of no use once the tile is gone; exists() can still
    // be asked about an id.
    const Id id = tile.id();
    tile.timer[timer_chain_set_off] = 1;
    l.steps(1);
    EXPECT_TRUE(tile.active);
    EXPECT_FALSE(tile.visible);
    // With the step that set it off this makes 19 steps; the one after is the twentieth, and it
    // removes the tile.
    l.steps(18);
    EXPECT_TRUE(l.g->exists(id));
    l.steps(1);
    EXPECT_FALSE(l.g->exists(id));
}

TEST(Conveyor, ABeltAtMinusEightCarriesAKeyLeftAndRunsBackwards)
{
    test::Level l;
    test::add_art(*l.g);
    RoomData room = test::room("belt");
    Placement& p = test::put(room, kind_of<obj_wall_conveer>(), 0, 600);
    // A scale of 1280 / 48 stretches the 48 px tile across the room, so the key cannot run off the
    // end while it is watched.
    p.xscale = 1280 / 48.0;
    p.scaled = true;
    p.values["conveer"] = -8.0;
    l.g->add_room(room);
    l.g->enter_room("belt");
    auto& belt = *l.g->all<obj_wall_conveer>().front();
    auto& key = l.g->create<obj_key>(600, 584);
    // A key with _static set hangs where it is, so this has to be cleared for it to rest on the
    // belt.
    key._static = false;
    l.steps(3);
    ASSERT_TRUE(key._bottom);
    const double x = key.x;
    l.steps(20);
    // Twenty steps at 8 px make 160. A single step asleep would leave the key 8 px short.
    EXPECT_DOUBLE_EQ(key.x, x - 160) << "its lasting wake zone never lets it fall asleep";
    EXPECT_LT(belt.frame_speed, 0);
}

} // namespace
} // namespace qx3
