// The draw calls reduce to sprites and coloured triangles, and do nothing headless.

#include "engine/maths.h"
#include "tests/display/recorder.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// The members are initialised in this order, and both the recorder and the sprite lookup need the
// game, so g has to stay first.
class Drawing : public ::testing::Test {
protected:
    std::unique_ptr<Game> g = test::fresh_game();
    test::Recorder& rec = test::record(*g);
    SpriteId square = g->sprites.find("s_test_32");
};

TEST_F(Drawing, ShapesAreTrianglesInTheDrawingColour)
{
    g->draw.color = 0x00FF00;
    g->draw.alpha = 0.5;
    g->draw.rect(0, 0, 10, 10);
    ASSERT_EQ(rec.shapes.size(), 1u);
    // Two triangles of three vertices each; corners are not shared between them.
    EXPECT_EQ(rec.shapes[0].size(), 6u);
    EXPECT_EQ(rec.shapes[0][0].color, 0x00FF00u);
    EXPECT_EQ(rec.shapes[0][0].alpha, 0.5);
    g->draw.rect(0, 0, 10, 10, true);
    // The list keeps growing: one filled shape from before plus the four lines.
    EXPECT_EQ(rec.shapes.size(), 5u) << "an outline is four lines";
    g->draw.circle(50, 50, 20);
    EXPECT_EQ(rec.shapes.back().size() % 3, 0u);
    // The small allowance covers floating-point rounding of points that lie right on the rim.
    for (const Vertex& v : rec.shapes.back())
        EXPECT_LE(point_distance(50, 50, v.x, v.y), 20 + 1e-9);
}

TEST_F(Drawing, AStripBecomesItsTrianglesWithEachVertexsColour)
{
    g->draw.triangle_strip({{0, 0, 1, 1}, {10, 0, 2, 0.5}, {0, 10, 3, 1}, {10, 10, 4, 0}});
    ASSERT_EQ(rec.shapes.size(), 1u);
    const auto& v = rec.shapes[0];
    ASSERT_EQ(v.size(), 6u);
    // Four strip points make two triangles, the second starting at the second point. v[3]
    // therefore carries colour 2 and v[5] the last point's colour 4 with alpha 0.
    EXPECT_EQ(v[3].color, 2u);
    EXPECT_EQ(v[5].color, 4u);
    EXPECT_EQ(v[5].alpha, 0);
    g->draw.triangle_strip({{0, 0}, {1, 1}});
    EXPECT_EQ(rec.shapes.size(), 1u) << "two points make no triangle";
}

TEST_F(Drawing, ABarFillsToItsAmountInABlendedColour)
{
    g->draw.bar(0, 0, 100, 10, 50, c_black, 0x0000FF, 0x00FF00, true, false);
    ASSERT_EQ(rec.shapes.size(), 2u);
    EXPECT_EQ(rec.shapes[0][0].color, c_black) << "the background first";
    const auto& fill = rec.shapes[1];
    // The amount is a percentage: 50 of a bar 100 wide ends at x 50, and the same 0.5 blends the
    // two fill colours.
    EXPECT_EQ(fill[1].x, 50);
    EXPECT_EQ(fill[0].color, merge_color(0x0000FF, 0x00FF00, 0.5));
    rec.shapes.clear();
    // The last two flags switch the background and the border. Without a background and at amount
    // 0, what remains is four border lines.
    g->draw.bar(0, 0, 100, 10, 0, c_black, 0x0000FF, 0x00FF00, false, true);
    EXPECT_EQ(rec.shapes.size(), 4u) << "empty: only the border";
    EXPECT_EQ(g->draw.color, c_white) << "the drawing colour is left as it was";
}

TEST_F(Drawing, SpritesAndSilhouettes)
{
    g->draw.sprite(square, 0, 5, 6, -1, 2, 30, 0xFF, 0.5);
    g->draw.silhouette(square, 0, 5, 6, 1, 1, 0, c_white);
    g->draw.sprite(no_sprite, 0, 0, 0);
    // Three calls but two records, because no_sprite is skipped.
    ASSERT_EQ(rec.sprites.size(), 2u);
    EXPECT_EQ(rec.sprites[0].xscale, -1);
    EXPECT_FALSE(rec.sprites[0].silhouette);
    EXPECT_TRUE(rec.sprites[1].silhouette);
}

TEST_F(Drawing, ATiledBoxRepeatsTheFrameAndCutsItAtTheFarEdges)
{
    g->draw.sprite_tiled(square, 0, {10, 20, 10 + 80, 20 + 40});
    // The 80 by 40 box needs three 32-pixel columns and two rows. The last copy starts at 64, 32
    // and is cut to the remaining 16 by 8.
    ASSERT_EQ(rec.sprites.size(), 6u) << "three across, two down";
    const SpriteDraw& last = rec.sprites.back();
    EXPECT_EQ(last.x, 10 + 64);
    EXPECT_EQ(last.y, 20 + 32);
    EXPECT_EQ(last.part.width(), 16);
    EXPECT_EQ(last.part.height(), 8);
    EXPECT_EQ(rec.sprites[0].part.width(), 32);
}

TEST_F(Drawing, TheFlipsOfTilesBecomeTurnsAndMirrors)
{
    Layer l;
    l.type = LayerType::tiles;
    l.tiles = {"s_test_32", 4, 1, 32, 32, {}};
    l.tiles.cells.resize(4);
    // A cell holds the frame number plus one: cell 1 shows frame 0, as the table of expected
    // values has it.
    l.tiles.set(0, 0, {1});
    l.tiles.set(1, 0, {2, true, false, false});
    l.tiles.set(2, 0, {3, false, false, true});
    l.tiles.set(3, 0, {4, true, true, true});
    g->draw.layer(l);
    ASSERT_EQ(rec.sprites.size(), 4u);
    struct Expect {
        double frame, angle, xscale, yscale;
    };
    // A turn alone comes out as 90 degrees with xscale -1. Adding both flips to the turn negates
    // both scales, giving 1 and -1.
    const Expect want[] = {{0, 0, 1, 1}, {1, 0, -1, 1}, {2, 90, -1, 1}, {3, 90, 1, -1}};
    for (size_t n = 0; n < 4; ++n) {
        const SpriteDraw& d = rec.sprites[n];
        EXPECT_EQ(d.frame, want[n].frame);
        EXPECT_EQ(d.angle, want[n].angle) << "tile " << n;
        EXPECT_EQ(d.xscale, want[n].xscale) << "tile " << n;
        EXPECT_EQ(d.yscale, want[n].yscale) << "tile " << n;
    }
    EXPECT_EQ(rec.sprites[0].x, 0);
    // The second cell spans 32 to 64. A mirrored sprite extends to the left of its position, so it
    // has to be placed at the right edge.
    EXPECT_EQ(rec.sprites[1].x, 64) << "mirrored about its own centre";
}

TEST_F(Drawing, ABackgroundTilesAcrossTheView)
{
    g->view = {};
    g->view.width = 100;
    g->view.height = 50;
    Layer l;
    l.type = LayerType::background;
    l.background.sprite = square;
    l.background.htiled = true;
    g->draw.layer(l);
    // Only htiled is set, so there is a single row although the view is taller than one 32-pixel
    // tile.
    EXPECT_EQ(rec.sprites.size(), 4u) << "0, 32, 64 and 96 cover 100 pixels";
    rec.sprites.clear();
    // Without a sprite the layer is filled with its colour, which is recorded as a shape and not
    // as a sprite.
    l.background.sprite = no_sprite;
    l.background.has_color = true;
    l.background.color = 0x123456;
    g->draw.layer(l);
    ASSERT_EQ(rec.shapes.size(), 1u);
    EXPECT_EQ(rec.shapes[0][0].color, 0x123456u);
    l.background.tint = c_black;
    g->draw.layer(l);
    EXPECT_EQ(rec.shapes[1][0].color, c_black) << "a black tint makes the colour black";
}

TEST_F(Drawing, SwitchedOffOrMissingTheRendererDrawsNothing)
{
    rec.enabled = false;
    g->draw.rect(0, 0, 1, 1);
    g->draw.sprite(square, 0, 0, 0);
    EXPECT_TRUE(rec.shapes.empty());
    EXPECT_TRUE(rec.sprites.empty());
    // live is false both for a renderer that is switched off and for none at all, and draw calls
    // must be harmless in either state. After the reset only live is checked.
    EXPECT_FALSE(g->draw.live());
    g->renderer.reset();
    g->draw.circle(0, 0, 5);
    EXPECT_FALSE(g->draw.live());
}

// Draws itself by the engine's default.
class plain : public Instance {
public:
    QX3_KIND(plain, Instance)
};

TEST_F(Drawing, AnInstanceWithoutADrawOfItsOwnDrawsItsSprite)
{
    auto& p = g->create<plain>(40, 50);
    p.sprite = square;
    // Stops the animation, so the step that draws the instance doesn't also advance its frame.
    p.frame_speed = 0;
    p.tint = 0xFF;
    g->step();
    ASSERT_EQ(rec.sprites.size(), 1u);
    EXPECT_EQ(rec.sprites[0].x, 40);
    EXPECT_EQ(rec.sprites[0].tint, 0xFFu);
}

TEST_F(Drawing, ElementsOnALayerMadeAtRunTimeAreDrawnAtItsDepth)
{
    g->add_room(test::room("run_time"));
    ASSERT_TRUE(g->enter_room("run_time"));
    auto& p = g->create<plain>(0, 0, 5);
    p.sprite = square;
    const int front = g->layer_create(1, "marks");
    SpriteElement e;
    e.sprite = square;
    e.x = 77;
    g->element_create(front, e);
    // Drops whatever was recorded before, so the count below belongs to a single step.
    rec.sprites.clear();
    g->step();
    ASSERT_EQ(rec.sprites.size(), 2u);
    EXPECT_EQ(rec.sprites[1].x, 77) << "depth 1 is drawn after depth 5";
}

// The harness's first sprite, drawn where it stands.
class painted : public Instance {
public:
    QX3_KIND(painted, Instance)
    painted() { sprite = 0; }
};

TEST_F(Drawing, InstancesAndLayersAreDrawnByDepthAndAHiddenLayerHidesItsInstances)
{
    auto r = test::room("stack");
    // The x position serves as a label: each picture or instance has its own, and the recorded x
    // values spell out the drawing order.
    auto picture_at = [&](const std::string& name, double depth, double x) {
        Layer l;
        l.name = name;
        l.depth = depth;
        l.type = LayerType::elements;
        l.elements.push_back({0, 0, x, 0});
        r.layers.push_back(l);
    };
    picture_at("back", 10, 1);
    picture_at("front", -10, 3);
    Layer hidden;
    hidden.name = "hidden";
    hidden.depth = 5;
    hidden.visible = false;
    r.layers.push_back(hidden);
    test::put(r, kind_of<painted>(), 2, 0); // on "instances", depth 0
    // put answers the placed entry, whose layer is then changed from "instances" to "hidden".
    test::put(r, kind_of<painted>(), 9, 0).layer = "hidden";
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("stack"));
    g->create<painted>(4, 0, -20);
    g->create<painted>(5, 0, 10); // at the back layer's depth: over its picture
    rec.sprites.clear();
    g->step();
    std::vector<double> xs;
    for (const SpriteDraw& d : rec.sprites)
        xs.push_back(d.x);
    // Larger depths come first: 1 and 5 at depth 10, 2 at 0, 3 at -10 and 4 at -20. The 9 is
    // absent because its layer is invisible, even though the instance itself exists.
    EXPECT_EQ(xs, (std::vector<double>{1, 5, 2, 3, 4}));
}

TEST_F(Drawing, ElementsWithAFrameSpeedPlayByThemselves)
{
    auto r = test::room("play");
    Layer l;
    l.name = "things";
    l.type = LayerType::elements;
    r.layers.push_back(l);
    // The sprite has to be registered before the find below; its three frames set the point where
    // the animation wraps.
    g->sprites.add({"s_three", 8, 8, 0, 0, 3, {}});
    g->add_room(r);
    ASSERT_TRUE(g->enter_room("play"));
    SpriteElement e;
    e.sprite = g->sprites.find("s_three");
    e.frame_speed = 0.5;
    const int id = g->element_create(g->layer("things")->id, e);
    test::steps(*g, 5);
    // Five steps of 0.5 give 2.5. The sixth reaches 3, the number of frames, and so returns to 0.
    EXPECT_DOUBLE_EQ(g->element(id)->frame, 2.5);
    g->step();
    EXPECT_DOUBLE_EQ(g->element(id)->frame, 0) << "and wrap round";
}

} // namespace
} // namespace qx3
