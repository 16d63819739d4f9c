// One step of the hero running and jumping plus 300 walkers falling, walking and bouncing
// through a room of 500 walls, every body through the full wall collision.

#include "bench/walled_room.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/obj_wall.h"
#include "world/wall_collision.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

// A walker stand-in: gravity, a steady walk that turns at walls, and the wall collision.
class bench_walker : public Entity {
public:
    QX3_KIND(bench_walker, Entity)
    void on_create() override
    {
        sc_param_movings(*this, kind_ground);
        sc_param_health(*this, 100);
        walk = game().random.choose({-4.0, 4.0});
    }
    void on_step() override
    {
        if (_left || _right)
            walk = -walk;
        _hspeed = walk;
        _vspeed = _bottom ? (game().random.irange(0, 30) == 0 ? -6 : 0) : _vspeed + gravity_air;
        sc_collision_wall(*this);
    }
    double walk = 0;
};

std::unique_ptr<Game> walled_room()
{
    auto g = bench::walled_room(5);
    for (int i = 0; i < 300; ++i)
        g->create<bench_walker>(g->random.range(100, 6300), g->random.range(24, 3100));
    auto& hero = g->create<actor>(3200, 3000);
    hero._control_right = true;
    hero._control_jump = true;
    return g;
}

void WallCollisionHeroAnd300Walkers(benchmark::State& state)
{
    auto g = walled_room();
    for (auto _ : state)
        g->step();
}
BENCHMARK(WallCollisionHeroAnd300Walkers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
