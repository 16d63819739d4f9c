// Blood marks in a large, well-bloodied level (100 by 30 cells, every cell of its walls
// marked on all four faces): 300 bleeding bodies touching the walls in one step, goal
// within 2 % of the 16.7 ms step; and the save and restore of a restart, goal within one
// step together, so a restart never stutters.

#include "assets/art.h"
#include "combat/creature.h"
#include "presentation/blood_marks.h"
#include "world/actor.h"
#include "world/obj_wall.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace qx3 {
namespace {

constexpr int columns = 100, rows = 30;

std::unique_ptr<Game> bloodied_level()
{
    auto g = std::make_unique<Game>();
    g->random.reseed(5);
    g->data_dir = std::filesystem::temp_directory_path() / "qx3_bench_marks";
    add_game_sprites(g->sprites);
    RoomData r;
    r.name = "bench";
    r.width = columns * 48;
    r.height = rows * 48;
    g->add_room(r);
    g->enter_room("bench");
    for (int row = 0; row < rows; row += 2)
        g->create<obj_wall_static>(0, row * 48).set_size(columns * 48, 48);
    sc_mark(*g, cmd_set);
    auto& hero = g->create<actor>(0, 0);
    hero.width = 24;
    hero.height = 48;
    hero.mark = 0x2020C0;
    for (int row = 0; row < rows; row += 2)
        for (int column = 0; column < columns; ++column)
            for (int side = side_left; side <= side_bottom; ++side) {
                hero.x = column * 48 + 24;
                hero.y = row * 48 + (side == side_bottom ? -24 : side == side_top ? 72 : 24);
                sc_mark_static_math(hero, side);
            }
    return g;
}

void BodiesTouchingBloodiedWalls(benchmark::State& state)
{
    auto g = bloodied_level();
    std::vector<creature*> bodies;
    for (int i = 0; i < 300; ++i) {
        auto& c = g->create<creature>(g->random.range(0, columns * 48), (i % 15) * 96 - 24);
        c.width = 24;
        c.height = 48;
        c.mark = i % 2 ? 0x2020C0 : 0x20C020;
        bodies.push_back(&c);
    }
    for (auto _ : state)
        for (creature* c : bodies)
            sc_mark_static_math(*c, side_bottom);
}
BENCHMARK(BodiesTouchingBloodiedWalls)->Unit(benchmark::kMicrosecond);

void SaveAndRestoreForARestart(benchmark::State& state)
{
    auto g = bloodied_level();
    for (auto _ : state) {
        sc_mark(*g, cmd_save);
        sc_mark(*g, cmd_set);
    }
    std::filesystem::remove_all(g->data_dir);
}
BENCHMARK(SaveAndRestoreForARestart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qx3
