// Blood marks: the cells a body marks on a static wall and the segments on a moving wall or
// box, who repaints whose mark, the marks kept over restarts, and nothing taken or drawn
// once the marks are saved.

#include "assets/art.h"
#include "combat/creature.h"
#include "combat/obj_meat.h"
#include "core/depth_config.h"
#include "level/mode_start.h"
#include "presentation/blood_marks.h"
#include "tests/level/level_fixture.h"
#include "tests/world/level.h"
#include "world/obj_cactus.h"
#include "world/obj_wall_box.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

constexpr Color red = 0x0000FF, green = 0x00FF00;

// A room of walls, its marks live, on a data folder of its own.
struct MarkRoom : test::Level {
    MarkRoom()
    {
        // A save then writes to this room's own folder, so no test finds the marks of another.
        g->data_dir = folder.path();
        add_game_sprites(g->sprites);
    }
    // The tests place their walls before calling this, so the walls are there when the marks are
    // set up.
    void start() { sc_mark(*g, cmd_set); }
    actor& bleeding_hero(double x, double y, double w, double h)
    {
        actor& a = hero(x, y);
        a.width = w;
        a.height = h;
        a.mark = static_cast<int>(red);
        return a;
    }
    // The cells holding a picture on a face, and the colour of one.
    int pictures(int face) const
    {
        // The faces are numbered from the wall's side: 0 is its right, 1 its left, 2 its underside
        // and 3 its top. A body's right side therefore marks face 1. An id of 0 is a cell without
        // a picture.
        int n = 0;
        for (int id : g->marks.mark_wall_grid_id[face])
            n += id != 0;
        return n;
    }
    Color colour(int face, int column, int row)
    {
        const MarkRecord& m = g->marks;
        // Cells lie row by row, so column 10 of row 2 is at 2 * columns + 10.
        const int id = m.mark_wall_grid_id[face][static_cast<size_t>(row * m.columns + column)];
        // An empty cell and an id without an element both give 0, which neither test colour
        // equals, so comparing with red or green also proves that a picture is there.
        const SpriteElement* e = id ? g->element(id) : nullptr;
        return e ? e->tint : 0;
    }

    test::DataFolder folder;
};

TEST(StaticMarks, ABodyMarksTheCellsItsSideCoversFromItsTop)
{
    struct Case {
        double top, height;
        int cells;
    };
    // Cells are 48 pixels. A top at 126 is 30 into its cell, past the half, and that adds one cell
    // to what the same height marks from 96. From a cell's edge, 96 pixels of height still mark
    // one cell and 144 mark two.
    for (auto [top, height, cells] :
         {Case{96, 48, 1}, {96 + 30, 48, 2}, {96, 96, 1}, {96 + 30, 96, 2}, {96, 144, 2}}) {
        MarkRoom l;
        l.wall(480, 0, 96, 480);
        l.start();
        // With a width of 24, a centre 12 left of 480 puts his right side exactly on the wall's
        // left face.
        actor& h = l.bleeding_hero(480 - 12, top + height / 2, 24, height);
        sc_mark_static_math(h, side_right);
        EXPECT_EQ(l.pictures(1), cells) << "top " << top << " height " << height;
        EXPECT_EQ(l.colour(1, 10, 2), red) << "the wall's left face, his top's cell";
        EXPECT_EQ(l.pictures(0) + l.pictures(2) + l.pictures(3), 0);
    }
}

TEST(StaticMarks, ACreatureRepaintsOnItsEighthContactAndTheHeroAtOnce)
{
    MarkRoom l;
    l.wall(0, 600, 1280, 120);
    l.start();
    actor& h = l.bleeding_hero(500, 600 - 24, 24, 48);
    auto& c = l.g->create<creature>(500, 600 - 24);
    c.width = 24;
    c.height = 48;
    c.mark = green;
    sc_mark_static_math(h, side_bottom);
    ASSERT_EQ(l.colour(3, 10, 12), red);
    // Seven contacts must leave the hero's red in place; the eighth, after the loop, is the first
    // to change it. The cell is column 500 / 48 = 10, row 600 / 48 = 12.
    for (int contact = 1; contact <= 7; ++contact) {
        sc_mark_static_math(c, side_bottom);
        EXPECT_EQ(l.colour(3, 10, 12), red) << "contact " << contact;
    }
    sc_mark_static_math(c, side_bottom);
    EXPECT_EQ(l.colour(3, 10, 12), green) << "the eighth contact repaints";
    sc_mark_static_math(h, side_bottom);
    EXPECT_EQ(l.colour(3, 10, 12), red) << "the hero repaints at once";
    EXPECT_EQ(l.pictures(3), 1);
}

TEST(StaticMarks, OnlyWallsThatTakeMarksAndBodiesThatBleedLeaveThem)
{
    MarkRoom l;
    l.wall(0, 600, 640, 48);
    l.wall<obj_wall_static>(640, 600, 640, 48).mark = false;
    l.start();
    sc_mark_static_math(l.bleeding_hero(700, 576, 24, 48), side_bottom);
    actor& dry = l.bleeding_hero(100, 576, 24, 48);
    dry.mark = none;
    sc_mark_static_math(dry, side_bottom);
    EXPECT_EQ(l.pictures(3), 0);
    // His left side is at 88, which is 40 into its 48-pixel cell, so two cells are marked. A body
    // at 500 has its left only 8 into the cell and marks one.
    sc_mark_static_math(l.bleeding_hero(100, 576, 24, 48), side_bottom);
    EXPECT_EQ(l.pictures(3), 2) << "his left is in the second half of its cell";
}

TEST(StaticMarks, AMeatChunkMarksTheFloorItLandsOnInItsVictimsBlood)
{
    MarkRoom l;
    l.wall(0, 600, 1280, 120);
    l.start();
    // The chunk starts 120 pixels above the floor and is left to fall, so the mark comes from its
    // own landing and not from a direct call.
    l.g->create<obj_meat>(500, 480).mark = green;
    l.steps(60);
    EXPECT_GT(l.pictures(3), 0);
    EXPECT_EQ(l.colour(3, 10, 12), green);
}

TEST(MovingMarks, ABodyLevelWithAWallsTopMarksItsTopSegments)
{
    MarkRoom l;
    auto& w = l.wall<test::moving_stand_in>(480, 96, 48, 144);
    l.start();
    // His left side touches the wall's right face at 528, and his top at 96 is level with the
    // wall's. His 96 pixels cover the first two of three 48-pixel segments. A static wall would
    // take just one cell from the same height.
    actor& h = l.bleeding_hero(528 + 12, 96 + 48, 24, 96);
    sc_mark_dinamic_math(h, side_left, w);
    const auto& face = w.mark_list[0];
    ASSERT_EQ(face.size(), 3u);
    EXPECT_EQ(face[0].color, red);
    EXPECT_EQ(face[1].color, red);
    EXPECT_FALSE(face[2].color);
    EXPECT_FALSE(w.mark_list[1][0].color) << "the left face is untouched";
}

// The pixels of an area of the room that differ between two frames.
int changed_pixels(const Game& g, const Picture& a, const Picture& b, const Box& area)
{
    // The area is given in room units, while a picture may have another size than the view, so
    // each edge is shifted by the view's corner and scaled.
    const double sx = a.width / g.view.width, sy = a.height / g.view.height;
    const int left = static_cast<int>((area.left - g.view.x) * sx);
    const int right = static_cast<int>((area.right - g.view.x) * sx);
    const int top = static_cast<int>((area.top - g.view.y) * sy);
    const int bottom = static_cast<int>((area.bottom - g.view.y) * sy);
    int n = 0;
    // Clamping to the picture keeps the reads inside it; a part of the area that lies out of view
    // adds nothing to the count.
    for (int y = std::max(0, top); y < std::min(a.height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(a.width, right); ++x)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

// The pixels of an area that the static walls' marks change: a frame with their layers
// and one without.
int static_mark_pixels(Game& g, const Box& area)
{
    const auto show = [&](bool shown) {
        for (int id : g.marks.mark_wall_layer)
            if (Layer* l = g.layer(id))
                l->visible = shown;
    };
    const Picture with = test::picture(g);
    show(false);
    const Picture without = test::picture(g);
    // The layers are shown again before returning, so that a further call starts with the marks
    // visible.
    show(true);
    return changed_pixels(g, with, without, area);
}

TEST(MovingMarks, ABoxCarriesItsMarksDrawnFromItsTopLeftCorner)
{
    MarkRoom l;
    l.wall(0, 600, 1280, 120);
    auto& box = l.g->create<obj_wall_box>(400, 600 - 24);
    l.start();
    l.steps(2);
    // The positions and areas below count on a box of 48 by 48 with its centre 24 above the floor.
    ASSERT_DOUBLE_EQ(box.width, 48);
    actor& h = l.bleeding_hero(box.x, box.y - 48, 24, 48);
    sc_mark_dinamic_math(h, side_bottom, box);
    // He stood on the box, so he is removed to keep his own picture out of the frames.
    l.g->destroy(h);
    ASSERT_TRUE(box.mark_list[3][0].color);
    // The box is moved from 400 to 640 with no step run after it, so any mark drawn at the new
    // place must take its position from the box at drawing time.
    box.x += 240;
    const MarkList kept = box.mark_list;
    const Picture with = test::picture(*l.g);
    box.mark_list = {};
    const Picture without = test::picture(*l.g);
    const auto changed = [&](double left, double top) {
        return changed_pixels(*l.g, with, without, {left, top, left + 48, top + 48});
    };
    EXPECT_GT(changed(640 - 24, 600 - 48), 40) << "the marks moved with the box";
    EXPECT_EQ(changed(400 - 24, 600 - 48), 0) << "and left nothing where it was";
    EXPECT_EQ(changed(640 - 24, 600 - 96), 0) << "its top face's mark lies on the box";
}

TEST(MarkFaults, NoMarkFaultsOnThinWallsAfterASaveOrPastTheEdge)
{
    MarkRoom l;
    // 16 pixels are less than one 48-pixel segment, so a plain division would leave the face
    // without any.
    auto& thin = l.wall<test::moving_stand_in>(480, 300, 96, 16);
    l.wall(-480, -480, 3000, 528);
    l.wall(1200, 600, 480, 480);
    l.start();
    actor& h = l.bleeding_hero(480 + 96 + 12, 300, 24, 48);
    sc_mark_dinamic_math(h, side_left, thin);
    ASSERT_EQ(thin.mark_list[0].size(), 1u) << "a 16-px face still has one segment";
    EXPECT_EQ(thin.mark_list[0][0].color, red);
    sc_mark_static_math(l.bleeding_hero(1270, 650, 24, 48), side_right);
    // No count is checked for this body, far outside the room; the call only has to return without
    // reaching beyond the grid.
    sc_mark_static_math(l.bleeding_hero(-900, 9e9, 24, 48), side_left);
    sc_mark_static_math(l.bleeding_hero(600, 72, 24, 48), side_top);
    EXPECT_EQ(l.pictures(1), 1) << "the wall past the room's right side, clipped";
    EXPECT_EQ(l.pictures(2), 1) << "the wall past the room's top, clipped";
    sc_mark(*l.g, cmd_save);
    // The save has emptied the wall's lists, so from here on the marking, drawing and staining
    // calls meet faces without segments and must neither index them nor add to them.
    sc_mark_dinamic_math(h, side_left, thin);
    sc_mark_static_math(l.bleeding_hero(700, 72, 24, 48), side_top);
    sc_mark_dinamic_draw(thin);
    auto& cactus = l.g->create<obj_cactus>(900, 500);
    stain(cactus, h);
    EXPECT_TRUE(thin.mark_list[0].empty()) << "nothing is taken after the save";
    EXPECT_TRUE(l.g->marks.mark_trap_list.empty());
    l.steps(1);
    sc_mark(*l.g, cmd_set);
    EXPECT_EQ(thin.mark_list[0][0].color, red) << "the save kept what came before it";
    // Still one: the body at 700 touched the ceiling after the save and left nothing to bring
    // back.
    EXPECT_EQ(l.pictures(2), 1);
}

// A speedrun level whose hero dies with no respawn point: the room restarts.
class MarkRestartTest : public test::LevelTest {
protected:
    MarkRestartTest()
    {
        hero_at(300, floor_y - 24);
        // At 2000 the cactus is well away from where he stands, at 300 and 1000, so it is bloodied
        // only by the direct call.
        place(kind_of<obj_cactus>(), 2000, floor_y);
        first_challenge(mode_speedrun);
        start(mode_speedrun);
    }
    void stand_at(double x)
    {
        // He is moved straight there, and the steps that follow let the floor contact leave its
        // mark.
        hero()->x = x;
        steps(3);
    }
    void die_and_restart()
    {
        kill_hero();
        // The restart waits for the crash timer, so the steps must outlast it; two more are
        // allowed for the room to come back.
        steps(g->ds_respawn.crash_timer + 2);
        ASSERT_NE(hero(), nullptr) << "the room restarted";
    }
    // The floor's top-face picture under the hero's feet at x.
    bool marked_at(double x)
    {
        const MarkRecord& m = g->marks;
        // Dividing by the cell size gives the cell: 300 falls in column 6 and 1000 in column 20,
        // so the two attempts cannot share one.
        const auto column = static_cast<size_t>(x / 48), row = static_cast<size_t>(floor_y / 48);
        return m.mark_wall_grid_id[3][row * m.columns + column] != 0;
    }
};

TEST_F(MarkRestartTest, TwoRestartsKeepBothAttemptsMarksAndAModeStartClearsThem)
{
    stand_at(300);
    ASSERT_NE(hero()->mark, none);
    ASSERT_TRUE(marked_at(300));
    stain(*g->first<obj_cactus>(), *hero());
    // Copied before he dies, because the restart replaces the hero it is read from.
    const Color blood = hero()->blood;
    die_and_restart();
    stand_at(1000);
    EXPECT_TRUE(marked_at(300)) << "the first attempt's mark came back";
    // Looked up again, since the restart made the room's instances anew and a reference from the
    // first attempt would no longer be valid.
    const obj_cactus& cactus = *g->first<obj_cactus>();
    EXPECT_TRUE(cactus.mark) << "the bloodied cactus stays bloody";
    EXPECT_EQ(cactus.mark_color, blood);
    // The second restart shows that a save adds to the marks brought back from the first one
    // instead of keeping just the latest attempt's.
    die_and_restart();
    EXPECT_TRUE(marked_at(300));
    EXPECT_TRUE(marked_at(1000));
    for (obj_wall_static* w : g->all<obj_wall_static>())
        w->depth = sc_depth_config(kind_of<obj_wall_static>()); // as a room's wall layer has it
    // A square of 48 pixels centred on the floor's top edge, so marks just above and just below
    // the edge both count.
    const auto pixels = [&](double x) {
        return static_mark_pixels(*g, {x - 24, floor_y - 24, x + 24, floor_y + 24});
    };
    EXPECT_GT(pixels(300), 40) << "read by pixels: the first attempt's mark";
    EXPECT_GT(pixels(1000), 40) << "and the second's";
    EXPECT_EQ(pixels(650), 0) << "and none between them";
    // The restarts above also entered the room again and kept the marks, so it is the mode start
    // before entering that clears them.
    sc_game_mode_start(*g, mode_speedrun);
    ASSERT_TRUE(g->enter_room("level"));
    EXPECT_FALSE(marked_at(300)) << "a new start leaves the walls clean";
    EXPECT_FALSE(marked_at(1000));
}

} // namespace
} // namespace qx3
