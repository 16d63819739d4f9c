#pragma once
// The jagged rays of railgun shots and laser beams: a few strands, each a line of points from
// the ray's object to its end, shaken by a jitter that is drawn anew every few draws and laid
// out as one triangle strip that fades in from its start.

#include "engine/instance.h"

#include <vector>

namespace qx3 {

class obj_bullet;

struct RayStrand {
    double width = 8; // half-width in pixels
    int random = 12;  // jitter range in pixels
    int keep = 1;     // draws between two new jitters
    Color color = c_white;
    std::vector<double> x, y;
    std::vector<int> jitter_x, jitter_y;
    int countdown = 0;
};

inline RayStrand ray_strand(double width, int random, int keep)
{
    RayStrand s;
    s.width = width;
    s.random = random;
    s.keep = keep;
    return s;
}

struct RayLine {
    int size = 8; // points per strand
    std::vector<RayStrand> strands;
    double alpha = 1;
    double alpha_add = 0;     // its fall per unpaused draw
    double alpha_lenth = 0.2; // the share of a strand over which it fades in from its start
};

// `cmd_set` makes the strands' lists and lays the points; `cmd_update` lays them again, with
// new jitters when a strand's keep has run out; `cmd_draw` draws every strand and, unpaused,
// lets the alpha fall, destroying the ray's object when it reaches 0; `cmd_clear` frees them.
void sc_polygon_line(obj_bullet& self, int command);

} // namespace qx3
