#pragma once
// One speedrun try as the ghost replays it: each of the hero's seven pose channels kept on
// its own as runs of equal values, so a value that holds still costs one run however long.

#include "core/ghost_pose.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qx3 {

template <class T> struct Run {
    T value{};
    int frames = 1;
    bool operator==(const Run&) const = default;
};
template <class T> using Channel = std::vector<Run<T>>;

// The channels, in their order: x, y, frame, xscale, yscale, angle, jetpack.
inline constexpr int ghost_channels = 7;

struct GhostTry {
    Channel<double> x, y, frame, xscale, yscale, angle;
    Channel<std::string> jetpack;

    // One more frame of the pose.
    void add(const GhostPose& pose);
    bool empty() const { return x.empty(); }
    // The frames recorded, as the first channel counts them.
    int frames() const;
    // Every channel in order, each handed to `f` (a generic callable).
    template <class F> void each(F&& f) const
    {
        f(x);
        f(y);
        f(frame);
        f(xscale);
        f(yscale);
        f(angle);
        f(jetpack);
    }
};

// Adds one frame of a value: one more frame of the last run when it holds that value, else a
// new run of it.
template <class T> void channel_add(Channel<T>& channel, const T& value)
{
    if (!channel.empty() && channel.back().value == value) {
        ++channel.back().frames;
        return;
    }
    channel.push_back({value, 1});
}

// A try every ghost can read to its end: seven channels of the same number of frames, each
// run at least one frame long, every number finite.
bool ghost_try_whole(const GhostTry& t);

// Where a ghost is in each channel: the run it shows and the frames it has shown of it.
struct GhostCursor {
    std::size_t run = 0;
    int frames = 0;
    bool operator==(const GhostCursor&) const = default;
};
using GhostCursors = std::array<GhostCursor, ghost_channels>;

// One frame on in every channel; false once a channel has no run left after the one it
// ends, where it then stays.
bool ghost_advance(const GhostTry& t, GhostCursors& at);
// The pose the cursors show.
GhostPose ghost_pose_at(const GhostTry& t, const GhostCursors& at);

} // namespace qx3
