#pragma once
// What the speedrun ghost replays of the hero in one frame: his draw writes it, the ghost's
// recorder keeps it.

#include <string>

namespace qx3 {

struct GhostPose {
    double x = 0, y = 0;
    double frame = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    std::string jetpack; // the jetpack sprite worn; empty for none
};

} // namespace qx3
