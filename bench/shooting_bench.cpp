// A busy arena's step: 10 shooters choosing, leading and firing, 300 bolts in flight and 4
// beams burning among 500 walls and 50 foes. Goal: one step within 5 % of the 16.7 ms step
// (835 us).

#include "combat/bullet_blaster.h"
#include "combat/bullet_laser.h"
#include "combat/shoot.h"
#include "combat/weapon.h"
#include "core/cost_table.h"
#include "core/weapon_table.h"
#include "world/entity_setup.h"
#include "world/obj_wall.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace qx3 {
namespace {

class bench_foe : public Entity {
public:
    QX3_KIND(bench_foe, Entity)
    void on_create() override
    {
        sc_param_body(*this);
        // Health that no run uses up keeps the crowd standing.
        sc_param_health(*this, 1e12);
        kill_id = kind_of<bench_foe>();
    }
};

class bench_shooter : public Entity {
public:
    QX3_KIND(bench_shooter, Entity)
    void on_create() override
    {
        sc_param_body(*this);
        sc_param_health(*this, 1e12);
        kill_id = kind_of<bench_shooter>();
        target_shoot_type = {kind_of<bench_foe>()};
        target_shoot_distance = 640;
        target_shoot_timer = 30;
        _target_shoot_timer = 1;
    }
    void on_step() override { sc_shoot(*this); }
};

constexpr int bolts = 300;

struct BusyArena {
    BusyArena()
    {
        g.random.reseed(7);
        g.data_dir = std::filesystem::temp_directory_path() / "qx3_bench_shooting";
        sc_cost_config(g);
        sc_weapon_config(g);
        RoomData r;
        r.name = "bench";
        r.width = 3200;
        r.height = 1600;
        g.add_room(r);
        g.enter_room("bench");
        for (int i = 0; i < 500; ++i) {
            auto& w = g.create<obj_wall_static>(g.random.range(0, 3200), g.random.range(0, 1600));
            w.set_size(48, 48);
        }
        for (int i = 0; i < 50; ++i)
            g.create<bench_foe>(g.random.range(800, 2400), g.random.range(300, 1300));
        for (int i = 0; i < 10; ++i) {
            auto& s = g.create<bench_shooter>(1200 + 80 * i, 800);
            sc_weapon_param(s, i < 4 ? "laser_1" : "blaster_1");
        }
        gunner = &g.create<bench_shooter>(1600, 100);
        sc_weapon_param(*gunner, "blaster_1");
    }
    // Bolts leave by walls, foes and the room's edge; the gunner fires new ones in every
    // direction until 300 fly again.
    void fill()
    {
        for (int n = static_cast<int>(g.all<obj_bullet_blaster>().size()); n < bolts; ++n) {
            gunner->weapon_angle = g.random.range(0, 360);
            sc_shoot_product(*gunner);
        }
    }
    Game g;
    bench_shooter* gunner = nullptr;
};

void ShootingArenaStep(benchmark::State& state)
{
    BusyArena a;
    for (int i = 0; i < 60; ++i) {
        a.fill();
        a.g.step();
    }
    for (auto _ : state) {
        state.PauseTiming();
        a.fill();
        state.ResumeTiming();
        a.g.step();
    }
    int burning = 0;
    for (obj_bullet_laser* beam : a.g.all<obj_bullet_laser>())
        burning += beam->active ? 1 : 0;
    state.counters["bolts"] = static_cast<double>(a.g.all<obj_bullet_blaster>().size());
    state.counters["beams_burning"] = burning;
}
BENCHMARK(ShootingArenaStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qx3
