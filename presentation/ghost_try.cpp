/*
 * Packs a try's poses into runs of equal values and reads them back by cursor. Recording feeds
 * each pose to all seven channels at once, so their frame totals stay equal, which is the rule the
 * whole-try check tests. Playback starts from zeroed cursors, reads the pose they stand on and
 * then moves them one frame; the try itself is never changed by it.
 */
#include "presentation/ghost_try.h"

#include <cmath>
#include <numeric>
#include <type_traits>

namespace qx3 {
namespace {

template <class T> int channel_frames(const Channel<T>& c)
{
    return std::accumulate(c.begin(), c.end(), 0,
                           [](int sum, const Run<T>& r) { return sum + r.frames; });
}

template <class T> bool runs_whole(const Channel<T>& c)
{
    for (const Run<T>& r : c) {
        if (r.frames < 1)
            return false;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(r.value))
                return false;
    }
    return true;
}

// Runs of 2 and 1 frames go from (run 0, frame 0) to (0, 1) and (1, 0), each true; the next call
// finds no further run and gives false.
template <class T> bool advance(const Channel<T>& c, GhostCursor& at)
{
    if (c.empty())
        return false;
    const int length = c[at.run].frames;
    if (++at.frames < length)
        return true;
    if (at.run + 1 < c.size()) {
        ++at.run;
        at.frames = 0;
        return true;
    }
    // Put back to the run's length, so repeated calls at the end neither count on nor leave the
    // last run.
    at.frames = length;
    return false;
}

template <class T> T value_at(const Channel<T>& c, const GhostCursor& at, T fallback)
{
    return at.run < c.size() ? c[at.run].value : fallback;
}

} // namespace

void GhostTry::add(const GhostPose& pose)
{
    channel_add(x, pose.x);
    channel_add(y, pose.y);
    channel_add(frame, pose.frame);
    channel_add(xscale, pose.xscale);
    channel_add(yscale, pose.yscale);
    channel_add(angle, pose.angle);
    channel_add(jetpack, pose.jetpack);
}

int GhostTry::frames() const
{
    return channel_frames(x);
}

bool ghost_try_whole(const GhostTry& t)
{
    const int frames = t.frames();
    bool whole = frames > 0;
    t.each([&](const auto& c) { whole = whole && channel_frames(c) == frames && runs_whole(c); });
    return whole;
}

bool ghost_advance(const GhostTry& t, GhostCursors& at)
{
    bool more = true;
    std::size_t n = 0;
    // The call stands before `&& more` so that a channel still moves after an earlier one has
    // ended; the other way round the channels would fall out of step.
    t.each([&](const auto& c) { more = advance(c, at[n++]) && more; });
    return more;
}

GhostPose ghost_pose_at(const GhostTry& t, const GhostCursors& at)
{
    const GhostPose rest;
    return {value_at(t.x, at[0], rest.x),
            value_at(t.y, at[1], rest.y),
            value_at(t.frame, at[2], rest.frame),
            value_at(t.xscale, at[3], rest.xscale),
            value_at(t.yscale, at[4], rest.yscale),
            value_at(t.angle, at[5], rest.angle),
            value_at(t.jetpack, at[6], rest.jetpack)};
}

} // namespace qx3
