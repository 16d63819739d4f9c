// One step of a level of 500 walls with 1000 creatures awake, walkers and flyers in a mix,
// a fifth of them armed, all chasing and shooting at the hero. Goal: under a quarter of the
// 16.7 ms step (4.2 ms) in a release build.

#include "bench/walled_room.h"
#include "combat/creature.h"
#include "combat/weapon.h"
#include "core/balance_config.h"
#include "core/cost_table.h"
#include "core/weapon_table.h"
#include "world/actor.h"

#include <benchmark/benchmark.h>

namespace qx3 {
namespace {

template <class Walker, class Flyer> void crowd(Game& g, int n)
{
    for (int i = 0; i < n; ++i) {
        const double x = g.random.range(1600, 4800);
        const double y = g.random.range(1200, 3100);
        Entity& c = i % 2 == 0 ? static_cast<Entity&>(g.create<Walker>(x, y))
                               : static_cast<Entity&>(g.create<Flyer>(x, y));
        c._status = status_active;
        if (i % 5 == 0)
            sc_weapon_param(c, i % 2 == 0 ? "bfg_1_enemy" : "rocket_1_enemy");
    }
}

std::unique_ptr<Game> infested_level()
{
    auto g = bench::walled_room(9, [](Game& game) {
        sc_balance_config(game);
        sc_cost_config(game);
        sc_weapon_config(game);
    });
    // The hero outlives the bench, so every creature keeps its target.
    auto& hero = g->create<actor>(3200, 3000);
    hero.health_max = hero._health = 1e12;
    crowd<enemy_ground_1, enemy_fly_1>(*g, 500);
    crowd<enemy_ground_3, enemy_fly_3>(*g, 500);
    for (int i = 0; i < 60; ++i)
        g->step();
    return g;
}

void CreaturesThousandAwakeIn500Walls(benchmark::State& state)
{
    auto g = infested_level();
    for (auto _ : state)
        g->step();
}
BENCHMARK(CreaturesThousandAwakeIn500Walls)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
