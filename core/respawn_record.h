#pragma once
// The respawn record: where the hero comes back after a death, what the respawn blast does,
// and the level's running respawn state, which every level creation restarts.

#include "engine/instance.h"

#include <string>
#include <vector>

namespace qx3 {

struct RespawnRecord {
    // A respawn point has been recorded in this level, at (x, y) in room pixels.
    bool respawn = false;
    double x = none, y = none;
    double damage = 100;
    double damage_distance = 240;
    double damage_max_distance = 120;
    int shield = 90;
    double particle_raduis = 96;
    double arena_distance = 960;
    // Free respawns left from a respawn skill; the price multiplier of the paid respawn.
    int free = 0;
    int attempt = 1;
    // Steps from a death to its handling.
    int crash_timer = 90;
    // Skills picked up in this level, applied again to a respawned hero.
    std::vector<std::string> art;
};

} // namespace qx3
