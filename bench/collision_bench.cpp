// One step of a room of 500 walls and 300 moving bodies that ask about the walls around
// them, answered by the grid and by a look at every wall.

#include "core/game.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

// Has no behaviour of its own and serves as the wall that bench_body looks for.
class bench_wall : public Instance {
public:
    QX3_KIND(bench_wall, Instance)
    bench_wall() { sprite = 0; }
};

class bench_body : public Instance {
public:
    QX3_KIND(bench_body, Instance)
    bench_body() { sprite = 1; }
    // Asks four times a step whether a wall stands four units away, once for each side. The
    // answers only feed the count and never steer the body, so the grid run and the brute run move
    // the crowd alike.
    void on_step() override
    {
        const Kind walls = kind_of<bench_wall>();
        for (int side = 0; side < 4; ++side) {
            const double dx = side == 0 ? -1 : (side == 1 ? 1 : 0);
            const double dy = side == 2 ? -1 : (side == 3 ? 1 : 0);
            hits += brute ? brute_meeting(x + dx * 4, y + dy * 4)
                          : world().meeting(*this, x + dx * 4, y + dy * 4, walls) != nullptr;
        }
        // These limits repeat the room size set in crowded_room, so the two must change together.
        if (x < 0 || x > 6400)
            hspeed = -hspeed;
        if (y < 0 || y > 3200)
            vspeed = -vspeed;
    }
    bool brute_meeting(double px, double py)
    {
        const Box b = box_at(px, py);
        // The search stops at the first overlap, so a body that touches nothing costs all 500
        // checks; 300 bodies with four probes each make up to 600,000 a step.
        for (Instance* w : world().all(kind_of<bench_wall>()))
            if (w->box().overlaps(b))
                return true;
        return false;
    }
    bool brute = false;
    long hits = 0;
};

std::unique_ptr<Game> crowded_room(bool brute)
{
    auto g = std::make_unique<Game>();
    g->random.reseed(3);
    // The constructors above name their pictures by number, 0 for the wall and 1 for the body, so
    // the order of these two lines matters.
    g->sprites.add({"s_bench_wall", 64, 32, 0, 0, 1, {}});
    g->sprites.add({"s_bench_body", 32, 48, 16, 24, 1, {}});
    RoomData r;
    r.name = "bench";
    r.width = 6400;
    r.height = 3200;
    g->add_room(r);
    g->enter_room("bench");
    for (int i = 0; i < 500; ++i)
        g->create<bench_wall>(g->random.range(0, 6400), g->random.range(0, 3200));
    for (int i = 0; i < 300; ++i) {
        auto& b = g->create<bench_body>(g->random.range(0, 6400), g->random.range(0, 3200));
        b.hspeed = g->random.range(-6, 6);
        b.vspeed = g->random.range(-6, 6);
        b.brute = brute;
    }
    return g;
}

void CollisionStepGrid(benchmark::State& state)
{
    auto g = crowded_room(false);
    for (auto _ : state)
        g->step();
}
BENCHMARK(CollisionStepGrid)->Unit(benchmark::kMicrosecond);

void CollisionStepBruteForce(benchmark::State& state)
{
    auto g = crowded_room(true);
    for (auto _ : state)
        g->step();
}
BENCHMARK(CollisionStepBruteForce)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
