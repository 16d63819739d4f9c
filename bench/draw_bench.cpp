// Drawing one frame of a room of 500 walls, 100 sprites and 200 tiles in the software
// renderer, beside the same step with nothing rasterised (what a headless step costs).

#include "assets/art.h"
#include "assets/fonts.h"
#include "core/game.h"
#include "engine/sdl_renderer.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

class bench_drawn : public Instance {
public:
    QX3_KIND(bench_drawn, Instance)
};

std::unique_ptr<Game> drawn_room(bool rasterised)
{
    auto g = std::make_unique<Game>();
    // The same seed lays out the same scene for both benchmarks, which leaves rasterising as the
    // difference between them.
    g->random.reseed(5);
    add_game_sprites(g->sprites);
    sc_font_config(*g);
    RoomData r;
    r.name = "bench_draw";
    Layer tiles;
    tiles.name = "wall";
    tiles.depth = 100;
    tiles.type = LayerType::tiles;
    tiles.tiles = {"ts_wall_48", 27, 15, 48, 48, {}};
    tiles.tiles.cells.resize(27 * 15);
    // Fills from the bottom row up: tile 0 lands in column 0 of row 14 and tile 199 in column 10
    // of row 7, which makes seven full rows and 11 tiles of the next. The tile numbers run from 1
    // to 16 and start again.
    for (int n = 0; n < 200; ++n)
        tiles.tiles.set(n % 27, 15 - 1 - n / 27, {1 + n % 16});
    r.layers.push_back(tiles);
    Layer l;
    l.name = "instances";
    r.layers.push_back(l);
    g->add_room(r);
    g->enter_room("bench_draw");
    const SpriteId wall = g->sprites.find("s_obj_wall");
    for (int n = 0; n < 500; ++n) {
        auto& w = g->create<bench_drawn>(g->random.range(0, 1240), g->random.range(0, 680));
        w.sprite = wall;
    }
    const SpriteId heroes[] = {g->sprites.find("s_actor_3"), g->sprites.find("s_actor_7"),
                               g->sprites.find("s_actor_13")};
    for (int n = 0; n < 100; ++n) {
        auto& h = g->create<bench_drawn>(g->random.range(40, 1240), g->random.range(100, 700));
        // The crowd mixes the drawing cases: three pictures in turn, every second one mirrored and
        // every fifth turned by 15, so 10 of the 100 are both mirrored and turned.
        h.sprite = heroes[n % 3];
        h.frame_speed = 0.1;
        h.xscale = n % 2 ? -1 : 1;
        h.angle = n % 5 == 0 ? 15 : 0;
    }
    auto renderer = SdlRenderer::headless(game_painter());
    // Set before the move below, which leaves the local pointer empty.
    renderer->enabled = rasterised;
    g->renderer = std::move(renderer);
    g->step(); // paints every picture once, before the timing
    return g;
}

void DrawFrameSoftware(benchmark::State& state)
{
    auto g = drawn_room(true);
    for (auto _ : state)
        g->step();
}
BENCHMARK(DrawFrameSoftware)->Unit(benchmark::kMillisecond);

void DrawFrameNotRasterised(benchmark::State& state)
{
    auto g = drawn_room(false);
    for (auto _ : state)
        g->step();
}
// Reports microseconds where DrawFrameSoftware reports milliseconds, so convert before comparing
// the two.
BENCHMARK(DrawFrameNotRasterised)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
