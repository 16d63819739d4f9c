// 5,000 live particles over the five systems: one step of them with nothing rasterised
// (goal: under 5 % of the 16.7 ms step, 0.83 ms), and one frame drawn in the software
// renderer beside the same frame without them (goal: their share under 25 %, 4.2 ms).

#include "assets/art.h"
#include "core/game.h"
#include "core/particle_table.h"
#include "engine/sdl_renderer.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace qx3 {
namespace {

constexpr int live = 5000;

// Each system with the types that feed it in play, the blast's fireballs aside: their
// trails would grow the crowd past the count.
std::vector<std::pair<ParticleSystemId, std::vector<ParticleTypeId>>> mix(const Game& g)
{
    const ParticleTable& t = g.prt;
    return {{t.prt_sys_bullet, {t.prt_rocket_way, t.prt_bfg_way, t.prt_explosion_fragment}},
            {t.prt_sys_meat, {t.prt_blood_jump, t.prt_blood_way, t.prt_meat_way, t.prt_blood}},
            {t.prt_sys_jetpack, {t.prt_jetpack_way}},
            {t.prt_sys_aura, {t.prt_aura[1]}},
            {t.prt_sys_aura_item, {t.prt_aura[0]}}};
}

// Tops every system up to its fifth of the crowd, spread over the view, as a busy fight
// keeps them.
void top_up(Game& g)
{
    const int share = live / 5;
    for (const auto& [system, types] : mix(g))
        for (int n = g.particles.count(system); n < share; ++n)
            g.particles.emit(system, types[static_cast<size_t>(n) % types.size()],
                             g.random.range(40, 1240), g.random.range(40, 680), 1, 0x4040E0);
}

void renderer_enabled(Game& g, bool on)
{
    g.renderer->enabled = on;
}

std::unique_ptr<Game> crowded(bool rasterised, bool particles)
{
    auto g = std::make_unique<Game>();
    g->random.reseed(7);
    add_game_sprites(g->sprites);
    sc_particle_config(*g);
    RoomData r;
    r.name = "bench_particles";
    Layer l;
    l.name = "instances";
    r.layers.push_back(l);
    g->add_room(r);
    g->enter_room("bench_particles");
    auto renderer = SdlRenderer::headless(game_painter());
    renderer->enabled = rasterised;
    g->renderer = std::move(renderer);
    g->step(); // paints every picture once, before the timing
    // Kept topped up for longer than most lives, the crowd holds the young and the old
    // in the mix it has in play.
    renderer_enabled(*g, false);
    for (int n = 0; particles && n < 400; ++n) {
        top_up(*g);
        g->step();
    }
    renderer_enabled(*g, rasterised);
    return g;
}

void ParticleStep5000(benchmark::State& state)
{
    auto g = crowded(false, true);
    for (auto _ : state) {
        top_up(*g);
        g->step();
    }
}
BENCHMARK(ParticleStep5000)->Unit(benchmark::kMicrosecond);

void ParticleFrameSoftware5000(benchmark::State& state)
{
    auto g = crowded(true, true);
    for (auto _ : state) {
        top_up(*g);
        g->step();
    }
}
BENCHMARK(ParticleFrameSoftware5000)->Unit(benchmark::kMillisecond);

void ParticleFrameSoftwareNone(benchmark::State& state)
{
    auto g = crowded(true, false);
    for (auto _ : state)
        g->step();
}
BENCHMARK(ParticleFrameSoftwareNone)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qx3
