#pragma once
// The level camera's state: its zoom and the tag that chooses it, the zoom table, the glide,
// the central box the hero stays in, the shake and the tilt. The level controller builds it
// afresh in every level room; the camera's step and the blasts that shake it read it here.

#include <array>
#include <cstddef>

namespace qx3 {

// What the camera is showing, each with a zoom of its own in the table.
enum class ZoomTag { sleep, free, action, win, replay, crash, map };
inline constexpr std::size_t zoom_tags = 7;

struct CameraRecord {
    struct {
        // The view is `sW` x scale by `sH` x scale room pixels: larger shows more.
        double scale = 1.4;
        ZoomTag tag = ZoomTag::sleep;
        struct {
            double current = 0, slow = 1, fast = 4, map = 24;
        } speed;
        // Steps of quiet before the tag may change to `free` or `sleep`, and their countdown.
        int sleep = 120;
        int _sleep = 120;
        // Zoom change per step per unit of speed.
        double add = 0.01;
    } scale;
    // The zoom of each tag, in the order of `ZoomTag`.
    std::array<double, zoom_tags> config{1.4, 1.65, 2, 1.4, 2, 2, 3.2};
    // Glide in room pixels a step at zoom 1.
    double speed = 12;
    // Half-width and half-height of the central box, in screen pixels.
    std::array<double, 2> border{144, 144};
    struct {
        int shake = 0;
        int timer = 15;
        // Largest jitter a step, in screen pixels.
        double add = 12;
        // Room pixels from the view centre within which a blast shakes the view.
        double distance = 960;
    } shake;
    // Tilt in degrees: added a step while steering, the most either way, eased back a step.
    struct {
        double add = 0.1, max = 1.5, back = 0.2;
    } angle;

    double zoom(ZoomTag tag) const { return config[static_cast<std::size_t>(tag)]; }
};

} // namespace qx3
