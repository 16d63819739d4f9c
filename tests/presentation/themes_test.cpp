// A level's theme and dressing at its start: the sky, its tint and its place on screen, the
// ground strip, the theme kept over a restart, the plain wall layer hidden behind decorated
// walls, the vines of sticky ceilings, grass tufts, varied tiles and lava tiles.

#include "presentation/dressing.h"
#include "presentation/themes.h"
#include "tests/level/level_fixture.h"
#include "world/obj_lava_static.h"
#include "world/obj_stick_top.h"
#include "world/obj_wall.h"

#include <algorithm>
#include <set>

namespace qx3 {
namespace {

using test::LevelTest;

class ThemesTest : public LevelTest {
protected:
    ThemesTest() { hero_at(300, floor_y - 24); }

    // A tile layer of one row holding these indices.
    void tiles(const std::string& name, std::vector<int> indices)
    {
        // The row is as wide as the list, one cell high, with cells of 48 by 48. It joins the
        // level and not the running game, so tests call this before play(). The tileset starts as
        // green's, whatever theme follows.
        Layer l;
        l.name = name;
        l.type = LayerType::tiles;
        l.tiles = {"ts_wall_f48_green", static_cast<int>(indices.size()), 1, 48, 48, {}};
        for (int i : indices)
            l.tiles.cells.push_back({i});
        level.layers.push_back(l);
    }
    // The named layer must exist by the time of the call, because the result is dereferenced at
    // once.
    Layer& layer(const char* name) { return *g->layer(name); }
    Background& background(const char* name) { return layer(name).background; }
    std::string sprite_name(SpriteId id) { return g->sprites[id].name; }
    void play(const std::string& weather)
    {
        // The theme is set before the start, since the start is what dresses the level from it.
        g->weather = weather;
        start(mode_speedrun);
    }
};

TEST_F(ThemesTest, EachThemeDrawsItsSkyTintAndGroundStrip)
{
    struct Case {
        const char* theme;
        const char* sky;
        // A theme may have several tints with one drawn at the start, so the test asks for
        // membership. Day has two. Night and desert keep their pictures' own colours with white.
        std::set<Color> tints;
        Color ground;
    };
    const Color white = c_white;
    for (const Case& c : {Case{"dragon", "s_sky_white", {8956585}, 10593163},
                          Case{"day", "s_sky_white", {11650406, 12897341}, 5330262},
                          Case{"gray", "s_sky_white", {11711154}, 5330262},
                          Case{"night", "s_sky_night", {white}, 9330989},
                          Case{"desert", "s_sky_desert", {white}, 9151392}}) {
        next_run();
        play(c.theme);
        EXPECT_EQ(g->weather, c.theme);
        EXPECT_EQ(sprite_name(background("sky").sprite), c.sky) << c.theme;
        EXPECT_TRUE(c.tints.count(background("sky").tint)) << c.theme;
        EXPECT_EQ(background("sky").frame_speed, 0);
        EXPECT_EQ(layer("sky").depth, 998);
        EXPECT_EQ(background("color").tint, c_black);
        const Background& ground = background("ground");
        EXPECT_EQ(ground.tint, c.ground) << c.theme;
        EXPECT_DOUBLE_EQ(ground.alpha, 0.85);
        EXPECT_TRUE(ground.htiled && !ground.vtiled);
        EXPECT_DOUBLE_EQ(ground.yscale, 6);
        // The strip is placed by its lower edge, 48 below the 720 line. A sprite 20 high is drawn
        // 120 high, starts at 648 and ends at 768.
        EXPECT_DOUBLE_EQ(ground.y, 720 - 6 * g->sprites[ground.sprite].height + 48);
        EXPECT_EQ(layer("ground").depth, 2);
    }
}

// The dragon, day and gray themes share one sky picture and differ by its tint alone.
TEST_F(ThemesTest, OpenSkyIsTheSkyPictureTimesItsTint)
{
    test::add_art(*g);
    play("gray");
    auto sky_at = [&](Color tint) {
        // The frame is put back to 0 so that two pictures differ by the tint alone.
        background("sky").frame = 0;
        background("sky").tint = tint;
        return test::picture(*g).color_at(640, 120);
    };
    const Color plain = sky_at(c_white);
    for (Color tint : {8956585, 11650406, 11711154}) {
        const Color seen = sky_at(tint);
        for (int shift : {0, 8, 16}) {
            // Each 8-bit channel is multiplied on its own and divided by 255: a plain 200 under a
            // tint channel of 136 gives 27200 / 255, or 106 in whole numbers. The tolerance of 2
            // leaves room for rounding in the drawing.
            const int expected = ((plain >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255;
            EXPECT_NEAR(static_cast<int>((seen >> shift) & 0xFF), expected, 2) << tint;
        }
    }
}

TEST_F(ThemesTest, TheSkyKeepsItsScreenPlaceAndFillsAWideView)
{
    play("green");
    g->view.x = g->view.y = 0;
    g->view.width = 1280;
    g->view.height = 720;
    sc_parallax_math(*g);
    const Background& sky = background("sky");
    const double left = sky.x - g->view.x;
    // The larger of two scales wins, so that the 480 by 270 picture covers the view with 48 to
    // spare. Here height asks for 768 / 270 = 2.84 and width for 1328 / 480 = 2.77.
    EXPECT_DOUBLE_EQ(sky.xscale, (720.0 + 48) / 270) << "a 16:9 view scales by its height";
    g->view.x += 700;
    sc_parallax_math(*g);
    EXPECT_DOUBLE_EQ(sky.x - g->view.x, left);
    g->view.width = 2400;
    g->view.height = 600;
    sc_parallax_math(*g);
    // Now width asks for 2448 / 480 = 5.1 and height only for 648 / 270 = 2.4. At 5.1 the picture
    // is 1377 high in a view of 600, hence the overflow checked below.
    EXPECT_DOUBLE_EQ(sky.xscale, (2400.0 + 48) / 480) << "a wide view scales by its width";
    EXPECT_DOUBLE_EQ(sky.yscale, sky.xscale);
    EXPECT_LT(sky.y, g->view.y) << "and overflows above";
    EXPECT_GT(sky.y + 270 * sky.yscale, g->view.y + 600) << "and below";
}

TEST_F(ThemesTest, ARandomThemeIsDrawnAndKeptOverARestart)
{
    first_challenge(mode_speedrun);
    play(std::string(theme_random));
    const std::string drawn = g->weather;
    EXPECT_TRUE(std::count(std::begin(themes), std::end(themes), drawn)) << drawn;
    g->room_restart();
    steps(2);
    // The restart must find the drawn name in place, not the word for random, or it would draw
    // afresh.
    EXPECT_EQ(g->weather, drawn);
    std::set<std::string> seen;
    for (int k = 0; k < 40; ++k) {
        sc_parallax_config(*g, std::string(theme_random));
        seen.insert(g->weather);
    }
    // Forty draws have to show at least five different themes, which leaves plenty of room for
    // repeats.
    EXPECT_GT(seen.size(), 4u) << "a new start draws again";
    sc_parallax_config(*g, "");
    EXPECT_TRUE(std::count(std::begin(themes), std::end(themes), g->weather))
        << "a room with no theme draws one";
}

TEST_F(ThemesTest, ThePlainWallLayerHidesBehindDecoratedWalls)
{
    tiles("wall", {1, 1});
    // One cell that is not 0 is enough for the layer to count as decorated. The next test fills it
    // with zeros and expects the plain layer to show.
    tiles("wall_f48", {2, 0});
    play("green");
    EXPECT_FALSE(layer("wall").visible);
    EXPECT_EQ(layer("wall").depth, 100) << "layers take their table depth";
    EXPECT_EQ(layer("wall_f48").tiles.tileset, "ts_wall_f48_green");
    for (const obj_wall_static* w : g->all<obj_wall_static>()) {
        EXPECT_FALSE(w->visible) << "the stone shows through the decorated layer";
    }
}

TEST_F(ThemesTest, ThePlainWallLayerShowsWithoutDecoratedWalls)
{
    tiles("wall", {1, 1});
    tiles("wall_f48", {0, 0});
    play("gray");
    EXPECT_TRUE(layer("wall").visible);
    // The layer was built with the green tileset, so finding day's name proves that the start
    // replaced it.
    EXPECT_EQ(layer("wall_f48").tiles.tileset, "ts_wall_f48_day") << "gray shares day's walls";
}

TEST_F(ThemesTest, StickyCeilingsGetOneHangingVineEveryNinetySixPixels)
{
    for (auto [xscale, hanging] : {std::pair{2.0, 1}, {6.0, 3}}) {
        next_run();
        // The level's placements outlast a pass, so the strip of the first pass is taken out.
        // Otherwise the second would count the vines of two strips.
        level.placements.erase(
            std::remove_if(level.placements.begin(), level.placements.end(),
                           [](const Placement& p) { return p.kind == kind_of<obj_stick_top>(); }),
            level.placements.end());
        Placement& strip = place(kind_of<obj_stick_top>(), 480, 96);
        strip.xscale = xscale;
        strip.scaled = true;
        play("jungle");
        const auto& vines = layer("stick_top").elements;
        // The first element is the long vine laid along the strip, and the rest hang. A scale of 2
        // is 96 pixels wide and gets one hanging vine; a scale of 6 is 288 wide and gets three.
        ASSERT_EQ(static_cast<int>(vines.size()), 1 + hanging) << xscale;
        EXPECT_DOUBLE_EQ(vines[0].angle, 90);
        EXPECT_DOUBLE_EQ(vines[0].yscale, 48 * xscale / 96) << "the long vine spans the strip";
        for (const SpriteElement& v : vines) {
            EXPECT_GE(v.x, 480);
            EXPECT_LE(v.x, 480 + 48 * xscale);
            EXPECT_EQ(v.tint, 8703078) << "the theme's vine tint";
        }
        EXPECT_EQ(g->all<obj_stick_top>().front()->drip_color, 8703078);
    }
}

TEST_F(ThemesTest, AGrassPlaceholderBecomesItsCountOfTufts)
{
    Layer grass;
    grass.name = "grass_1";
    grass.type = LayerType::elements;
    // The 3 in this element is the count of tufts it stands for.
    grass.elements.push_back({0, g->sprites.find("s_grass_1"), 480, 600, 0, 0, 3, 1});
    level.layers.push_back(grass);
    play("green");
    const auto& tufts = layer("grass_1").elements;
    ASSERT_EQ(tufts.size(), 3u);
    for (size_t k = 0; k < tufts.size(); ++k) {
        // Each tuft stays within its own 48 pixels: the first between 480 and 528, the second
        // between 528 and 576, the third between 576 and 624.
        EXPECT_NEAR(tufts[k].x, 480 + 24 + 48 * k, 24);
        EXPECT_DOUBLE_EQ(tufts[k].y, 660);
        EXPECT_LE(std::abs(tufts[k].angle), 15);
        EXPECT_LE(std::abs(color_get_red(tufts[k].tint) - color_get_red(8026717)), 16);
    }
    EXPECT_EQ(layer("grass_1").depth, 200);
}

TEST_F(ThemesTest, VariedTilesKeepToTheirLikes)
{
    // Sixty equal tiles make it very unlikely that a random choice gives the same index
    // throughout, which the last check relies on.
    tiles("wall_f48", std::vector<int>(60, 2));
    tiles("wall_f96", std::vector<int>(60, 9));
    tiles("border", std::vector<int>(60, 4));
    tiles("wall_b48", std::vector<int>(60, 1));
    tiles("tatoo_64", std::vector<int>(60, 1));
    play("green");
    struct Case {
        const char* layer;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{"wall_f48", {2, 3, 4}},
                          {"wall_f96", {9, 10}},
                          {"border", {1, 2, 3}},
                          {"wall_b48", {1, 7, 8}},
                          {"tatoo_64", {0, 1, 2, 3, 4, 5}}}) {
        std::set<int> seen;
        for (const TileCell& cell : layer(c.layer).tiles.cells)
            seen.insert(cell.index);
        // std::includes needs sorted ranges, which std::set provides. It asks only that nothing
        // outside the allowed set appears, not that all of it does.
        EXPECT_TRUE(std::includes(c.allowed.begin(), c.allowed.end(), seen.begin(), seen.end()))
            << c.layer;
        EXPECT_GT(seen.size(), 1u) << c.layer << " varies";
    }
}

TEST_F(ThemesTest, AThinLavaStripStillLaysOneTile)
{
    Placement& lava = place(kind_of<obj_lava_static>(), 960, 640);
    // The strip is 96 wide and 12 high, a quarter of a 48 pixel tile. Counting whole tiles
    // downwards would give none, so one is laid and squeezed to 12 / 48.
    lava.xscale = 2;
    lava.yscale = 0.25;
    lava.scaled = true;
    play("dragon");
    const auto& laid = layer("lava_static").elements;
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_DOUBLE_EQ(laid[0].yscale, 12.0 / 48) << "the tile fills the strip's height";
    EXPECT_NEAR(laid[0].xscale, 2, 0.2);
    // The laid tiles draw the lava, so the entity itself is hidden.
    EXPECT_FALSE(g->all<obj_lava_static>().front()->visible);
}

} // namespace
} // namespace qx3
