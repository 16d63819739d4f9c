// The headless renderer's quick path for crowds of sprites puts them where, and in the
// colour, its own path does: scaled, mirrored, turned, tinted, faded, as silhouettes and
// through a view that is zoomed.

#include "tests/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx3 {
namespace {

// The room is black; the sprite has no black in it.
constexpr Color sky = c_black;

// Draws its one sprite each step, alone or as a crowd of one.
class blitted : public Instance {
public:
    QX3_KIND(blitted, Instance)
    void on_draw() override
    {
        if (!batch) {
            world().renderer->sprite(look);
            return;
        }
        std::vector<SpriteDraw> crowd{look};
        world().draw.sprites(crowd);
    }
    SpriteDraw look;
    bool batch = false;
};

struct Drawn {
    int left = 10000, top = 10000, right = -1, bottom = -1;
    long red = 0, green = 0, blue = 0, count = 0;
};

Drawn drawn(const Picture& p)
{
    Drawn d;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Color c = p.color_at(x, y);
            if (c == sky)
                continue;
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.top = std::min(d.top, y);
            d.bottom = std::max(d.bottom, y);
            d.red += c & 0xFF;
            d.green += (c >> 8) & 0xFF;
            d.blue += (c >> 16) & 0xFF;
            ++d.count;
        }
    return d;
}

Drawn picture_of(const SpriteDraw& look, bool batch, double zoom)
{
    auto g = test::fresh_game();
    test::add_art(*g);
    RoomData r = test::room("blit", 640, 360);
    r.view = {640, 360, 0, 0, 640 / zoom, 360 / zoom};
    g->add_room(r);
    g->enter_room("blit");
    auto& b = g->create<blitted>(0, 0);
    b.look = look;
    b.look.sprite = g->sprites.find("s_actor_3");
    b.batch = batch;
    return drawn(test::picture(*g));
}

TEST(SpriteBlit, ACrowdOfOneIsDrawnAsTheRendererDrawsItAlone)
{
    struct Case {
        const char* what;
        SpriteDraw look;
        double zoom;
    };
    const Case cases[] = {
        {"plain", {.x = 200, .y = 200}, 1},
        {"scaled and mirrored", {.x = 300, .y = 250, .xscale = -1.5, .yscale = 0.75}, 1},
        {"turned", {.x = 300, .y = 200, .angle = 30}, 1},
        {"tinted and faded", {.x = 200, .y = 200, .tint = 0x00C0FF, .alpha = 0.5}, 1},
        {"a silhouette", {.x = 200, .y = 200, .tint = 0x0000FF, .silhouette = true}, 1},
        {"through a zoomed view", {.x = 100, .y = 100, .angle = -60}, 2},
        {"half off the screen", {.x = 10, .y = 350}, 1},
    };
    for (const Case& c : cases) {
        const Drawn own = picture_of(c.look, false, c.zoom);
        const Drawn quick = picture_of(c.look, true, c.zoom);
        ASSERT_GT(own.count, 50) << c.what;
        EXPECT_NEAR(quick.left, own.left, 1) << c.what;
        EXPECT_NEAR(quick.right, own.right, 1) << c.what;
        EXPECT_NEAR(quick.top, own.top, 1) << c.what;
        EXPECT_NEAR(quick.bottom, own.bottom, 1) << c.what;
        EXPECT_NEAR(quick.count, own.count, own.count / 20 + 4) << c.what;
        EXPECT_NEAR(quick.red / quick.count, own.red / own.count, 4) << c.what;
        EXPECT_NEAR(quick.green / quick.count, own.green / own.count, 4) << c.what;
        EXPECT_NEAR(quick.blue / quick.count, own.blue / own.count, 4) << c.what;
    }
}

} // namespace
} // namespace qx3
