#pragma once
// Paths: a line of points that an instance can follow at a speed. An open path ends at its
// last point; a closed one leads from its last point back to its first and goes round again.

#include <optional>
#include <vector>

namespace qx3 {

class Instance;

struct PathPoint {
    double x = 0, y = 0;
};

class Path {
public:
    Path() = default;
    Path(std::vector<PathPoint> points, bool closed);

    const std::vector<PathPoint>& points() const { return points_; }
    bool closed() const { return closed_; }
    // Length of the whole way, the closing segment of a closed path included.
    double length() const { return length_; }
    // The point `distance` along the way: held at the ends of an open path, wrapped round a
    // closed one.
    PathPoint at(double distance) const;

private:
    std::vector<PathPoint> points_;
    bool closed_ = false;
    double length_ = 0;
};

// An instance on its way along a path. A relative run lays the path's first point on the
// instance's position at the start; an absolute one uses the path's own coordinates. An open
// path's run stops at the end; a closed path's runs on until stopped.
class PathRun {
public:
    void start(const Instance& inst, Path path, double speed, bool relative);
    void stop() { path_.reset(); }
    bool running() const { return path_.has_value(); }
    double position() const { return position_; }
    // Moves the instance one step along its way.
    void advance(Instance& inst);

private:
    std::optional<Path> path_;
    double speed_ = 0;
    double position_ = 0;
    double offset_x_ = 0, offset_y_ = 0;
};

} // namespace qx3
