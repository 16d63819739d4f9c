// A crowded arena's worst moment: a bfg burst and a rocket burst with its wall cover among
// 300 bodies of the target kind and 500 walls. Goal: both together within 2 % of the
// 16.7 ms step.

#include "combat/blast.h"
#include "world/obj_wall.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

class bench_target : public Entity {
public:
    QX3_KIND(bench_target, Entity)
};

std::unique_ptr<Game> crowded_arena()
{
    auto g = std::make_unique<Game>();
    g->random.reseed(5);
    RoomData r;
    r.name = "bench";
    r.width = 3200;
    r.height = 1600;
    g->add_room(r);
    g->enter_room("bench");
    for (int i = 0; i < 500; ++i) {
        auto& w = g->create<obj_wall_static>(g->random.range(0, 3200), g->random.range(0, 1600));
        w.set_size(48, 48);
    }
    for (int i = 0; i < 300; ++i) {
        // Health that no blast uses up keeps the crowd standing for every run.
        auto& t = g->create<bench_target>(g->random.range(1200, 2000), g->random.range(400, 1200));
        t._health = 1e12;
    }
    return g;
}

void BlastAmongACrowd(benchmark::State& state)
{
    auto g = crowded_arena();
    auto& shot = g->create<Entity>(1600, 800);
    shot.target_shoot_type = {kind_of<bench_target>()};
    shot.damage = 50;
    shot.damage_distance = 240;
    shot.damage_max_distance = 120;
    for (auto _ : state) {
        sc_collision_explosion(shot, weapon_bfg);
        sc_collision_explosion(shot, weapon_rocket);
    }
}
BENCHMARK(BlastAmongACrowd)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
