#pragma once
// The animation records a body is drawn from: its pose and frame, its squash and its tilt.
// They start as set up; the animation routines advance them.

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

} // namespace qx3
