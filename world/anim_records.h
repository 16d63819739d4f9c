#pragma once
// The animation records bodies, stickers and buttons keep. Each starts as its `_set` routine
// makes it and is advanced by the routine of its name (presentation/animation.h), by code
// alone: the engine's own frame playback is off for every body drawn from them.

#include "core/codes.h"

#include <array>

namespace qx3 {

// What a walking body is doing, which picks the frame of its sheet and its facing.
enum Pose {
    pose_stay,
    pose_run_left,
    pose_run_right,
    pose_jump,
    pose_air_left,
    pose_air_right,
    pose_wall_left,
    pose_wall_right,
};

// The frame of the sheet that each pose shows; a run steps through three.
struct PoseFrames {
    double stay = 0;
    std::array<double, 3> run{0, 1, 2};
    int run_index = 0;
    double jump = 3, air = 3, wall = 1;
};

// The pose and frame of the hero and of walkers. A walker whose sheet has 8 frames
// (`type` `kind_ground`) also attacks with the sheet's second half.
struct AnimFrame {
    double skin = 0; // frame of the pose
    int tga = pose_stay;
    PoseFrames frame;
    int frame_timer_def = 9, frame_timer = 0;
    int frame_sign = -1;                // facing: 1 left, -1 right (the sprite faces left)
    int run_jump = 0, run_jump_def = 6; // run hop, px
    int type = kind_actor;
    double frame_index = 0; // a walker's frame to draw
    bool attack = false;
    int attack_timer_def = 12, attack_timer = 0; // below 0 while resting
};

// The body's tilt, in degrees.
struct AnimAngle {
    double angle = 0;
    double max_air = 16, max_floor = 8, max_stick = 16;
    double add = 2; // swing under a sticky ceiling
};

// The hero's hops after a win.
struct AnimFinish {
    int timer = 0, timer_def = 60;
    int jump = 0; // steps left holding jump
};

// Squash and stretch: x is drawn times `scale`, y divided by it.
struct AnimWorm {
    double scale_def = 1, scale = 1;
    double add = 0.02;
    double up = 0.25, down = 0.4; // the most stretch rising, the most squash landing
    double speed_p = 0;           // vertical speed of the step before
};

// A wobble of the scale between 1 - amp and 1 + amp.
struct AnimJelly {
    double amp = 0, add = 0;
    double scale = 1;
};

// A bob up and down of about amp pixels each way.
struct AnimItem {
    double amp = 0, add = 0;
    double coord = 0;
};

// The pulse of a selected button, card or list item.
struct AnimSelect {
    double scale = 1;
    double amp = 0.05, add = 0.0025;
};

// The pop-in of an equip badge: it shrinks from `scale_max` to 1 while fading in.
struct AnimEquip {
    double scale = 1, scale_max = 5;
    double add = 0.5;
    double alpha = 1;
};

// A balance display's pulse, one slot for each money type it shows.
struct AnimMoney {
    std::array<int, 2> type{money_gold, money_crystal};
    std::array<double, 2> scale{1, 1};
    double scale_add = 0.05;
    double scale_anim = 1.8; // where a change pops it to
};

} // namespace qx3
