/*
 * Builds a game and its room from a seed, so equal seeds with the same config give equal levels.
 * The optional config runs before the room is entered, so the tables it fills are ready by then.
 */
#pragma once
// The benchmarks' level: a 6400 by 3200 room of 500 seeded wall pieces over a floor.

#include "core/game.h"
#include "world/obj_wall.h"

#include <memory>

namespace qx3::bench {

inline std::unique_ptr<Game> walled_room(std::uint64_t seed, void (*config)(Game&) = nullptr)
{
    auto g = std::make_unique<Game>();
    g->random.reseed(seed);
    if (config)
        config(*g);
    RoomData r;
    r.name = "bench_walls";
    r.width = 6400;
    r.height = 3200;
    g->add_room(r);
    g->enter_room("bench_walls");
    for (int i = 0; i < 500; ++i) {
        auto& w =
            g->create<obj_wall_static>(g->random.irange(0, 132) * 48, g->random.irange(1, 66) * 48);
        w.set_size(48 * g->random.irange(1, 4), 48);
    }
    // Its top at 3152 plus its height of 48 meets the room's bottom at 3200.
    auto& floor = g->create<obj_wall_static>(0, 3152);
    floor.set_size(6400, 48);
    return g;
}

} // namespace qx3::bench
