#pragma once
// The animation records a body is drawn from: its pose and frame, its squash and its tilt.
// They start as set up; the animation routines advance them.

#include <string>

namespace qx3 {

struct AnimFrame {
    double skin = 0;     // frame to draw
    int frame_sign = -1; // facing: 1 left, -1 right (the sprite faces left)
    double run_jump = 0; // run hop, px
};

struct AnimWorm {
    double scale = 1;
};

struct AnimAngle {
    double angle = 0;
};

// What the speedrun ghost replays of the hero in one frame.
struct GhostPose {
    double x = 0, y = 0;
    double frame = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    std::string jetpack; // the jetpack sprite worn; empty for none
};

} // namespace qx3
