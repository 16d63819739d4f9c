// A headless picture of a small room shows what the window would: the hero's pixels where
// he stands, the room's colour elsewhere, the view and the screen-space layer in place.

#include "assets/art.h"
#include "engine/color_layer.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <set>

namespace qx3 {
namespace {

constexpr Color sky = 0x805020;

class pictured : public Instance {
public:
    QX3_KIND(pictured, Instance)
    void on_create() override { sprite = world().sprites.find("s_actor_3"); }
};

class flashed : public Instance {
public:
    QX3_KIND(flashed, Instance)
    void on_draw() override
    {
        world().draw.silhouette(world().sprites.find("s_obj_wall_box"), 0, x, y, 1, 1, 0, 0x0000FF);
    }
    void on_draw_gui() override
    {
        // A 20 by 10 part of the box's frame, its top-left corner at (280, 160).
        world().draw.sprite_part(world().sprites.find("s_obj_wall_box"), 0, 0, 0, 20, 10, 280, 160);
        Draw& d = world().draw;
        d.color = 0x00FF00;
        d.rect(0, 0, 9, 9);
        d.color = c_black;
        d.alpha = 0.5;
        d.rect(20, 20, 30, 30);
        d.color = c_white;
        d.alpha = 1;
    }
};

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::add_art(*g);
        RoomData r = test::room("small", 640, 360);
        r.view = {320, 180, 0, 0, 320, 180};
        r.layers.push_back(color_layer(sky, 1000));
        test::put(r, kind_of<pictured>(), 100, 150, "hero");
        test::put(r, kind_of<flashed>(), 250, 90);
        g->add_room(r);
        ASSERT_TRUE(g->enter_room("small"));
    }
    std::unique_ptr<Game> g = test::fresh_game();
};

TEST_F(Screenshot, TheHeroStandsWhereHeIsAndTheSkyIsElsewhere)
{
    const Picture p = test::picture(*g);
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 180);
    // The skin's origin is at the feet: his body is above (100, 150), not below it.
    int hero = 0;
    for (int y = 60; y < 150; ++y)
        for (int x = 80; x < 120; ++x)
            hero += p.color_at(x, y) != sky;
    EXPECT_GT(hero, 600);
    for (auto [x, y] : {std::pair{100, 160}, {10, 170}, {200, 20}, {60, 100}, {140, 100}})
        EXPECT_EQ(p.color_at(x, y), sky) << x << ", " << y;
    // The silhouette is the box's shape in one flat colour.
    EXPECT_EQ(p.color_at(250, 90), 0x0000FFu);
    EXPECT_EQ(p.color_at(250 + 30, 90), sky);
    // A part of a frame covers its own size from its corner and no more.
    EXPECT_NE(p.color_at(290, 165), sky);
    EXPECT_EQ(p.color_at(290, 175), sky);
    EXPECT_EQ(p.color_at(305, 165), sky);
    // The screen-space layer is drawn over the view, at the screen's corner.
    EXPECT_EQ(p.color_at(4, 4), 0x00FF00u);
    // Shapes blend by their alpha: half black over the sky is half the sky.
    const Color half = p.color_at(25, 25);
    for (auto channel : {color_get_red, color_get_green, color_get_blue})
        EXPECT_NEAR(channel(half), channel(sky) / 2, 2);
}

TEST_F(Screenshot, TheViewMovesTheWorldButNotTheScreenSpaceLayer)
{
    g->view.x = 50;
    const Picture p = test::picture(*g);
    EXPECT_EQ(p.color_at(250 - 50, 90), 0x0000FFu);
    EXPECT_EQ(p.color_at(250, 90), sky);
    EXPECT_EQ(p.color_at(4, 4), 0x00FF00u);
}

TEST_F(Screenshot, AViewTurnedCounterClockwiseShowsTheRoomTurnedTheOtherWay)
{
    // The box is 90 pixels right of the view's centre (160, 90); turned by 30 degrees it
    // shows 78 right of and 45 below the centre.
    g->view.angle = 30;
    const Picture p = test::picture(*g);
    EXPECT_EQ(p.color_at(160 + 78, 90 + 45), 0x0000FFu);
    EXPECT_EQ(p.color_at(250, 90), sky);
}

TEST_F(Screenshot, AnOverridePictureReplacesThePaintedOne)
{
    const SpriteInfo& box = g->sprites[g->sprites.find("s_obj_wall_box")];
    Picture own(box.width, box.height);
    std::fill(own.pixels.begin(), own.pixels.end(), 0xFF00FF00u);
    test::DataFolder folder;
    ASSERT_TRUE(save_png(own, folder.path() / "s_obj_wall_box.png", nullptr));
    const Picture p = paint_sprite(box, game_art(), folder.path().string());
    ASSERT_EQ(p.width, box.width);
    EXPECT_EQ(p.at(3, 3), 0xFF00FF00u);
    // One of the wrong size is not taken.
    ASSERT_TRUE(save_png(Picture(5, 5), folder.path() / "s_obj_wall_box.png", nullptr));
    EXPECT_NE(paint_sprite(box, game_art(), folder.path().string()).at(24, 24), 0u);
}

TEST(Art, EverySpriteIsPaintedAtItsSizeUnderItsOwnName)
{
    std::set<std::string> names;
    for (const Art& a : game_art()) {
        const Picture p = paint_sprite(a.info, {a}, "");
        EXPECT_EQ(p.width, a.info.width * a.info.frames) << a.info.name;
        EXPECT_EQ(p.height, a.info.height) << a.info.name;
        EXPECT_TRUE(names.insert(a.info.name).second) << a.info.name << " is painted twice";
    }
}

TEST(Art, HeroSkinsStandOnTheirFeet)
{
    auto g = test::fresh_game();
    test::add_art(*g);
    for (const char* name : {"s_actor_1_qx1", "s_actor_6_qx1", "s_actor_3", "s_actor_28"}) {
        const SpriteInfo& s = g->sprites[g->sprites.find(name)];
        EXPECT_EQ(s.yorigin, s.height) << name;
        EXPECT_EQ(s.xorigin, s.width / 2.0) << name;
        EXPECT_EQ(s.frames, 4) << name;
    }
    EXPECT_EQ(g->sprites[g->sprites.find("s_mask_48")].mask.width(), 48);
}

} // namespace
} // namespace qx3
