/*
 * Measures a way of straight segments and moves an instance along it. Path sums its length once
 * when built, and finds a point by spending the distance segment by segment. PathRun keeps its own
 * path, adds the speed to its position each step and places the instance there, plus the offset
 * fixed at the start.
 */
#include "engine/path.h"

#include "engine/instance.h"
#include "engine/maths.h"

#include <cmath>

namespace qx3 {

namespace {

size_t segment_count(const std::vector<PathPoint>& points, bool closed)
{
    if (points.size() < 2)
        return 0;
    return closed ? points.size() : points.size() - 1;
}

const PathPoint& segment_end(const std::vector<PathPoint>& points, size_t i)
{
    return points[(i + 1) % points.size()];
}

} // namespace

Path::Path(std::vector<PathPoint> points, bool closed) : points_(std::move(points)), closed_(closed)
{
    for (size_t i = 0; i < segment_count(points_, closed_); ++i) {
        const PathPoint& b = segment_end(points_, i);
        length_ += point_distance(points_[i].x, points_[i].y, b.x, b.y);
    }
}

PathPoint Path::at(double distance) const
{
    if (points_.empty())
        return {};
    if (length_ <= 0)
        return points_.front();
    // Floor wraps negative distances as well: on a length of 100, -30 becomes 70 and 250 becomes
    // 50.
    if (closed_)
        distance -= std::floor(distance / length_) * length_;
    else if (distance >= length_)
        return points_.back();
    if (distance <= 0)
        return points_.front();
    for (size_t i = 0; i < segment_count(points_, closed_); ++i) {
        const PathPoint& a = points_[i];
        const PathPoint& b = segment_end(points_, i);
        const double d = point_distance(a.x, a.y, b.x, b.y);
        if (distance <= d && d > 0)
            return {lerp(a.x, b.x, distance / d), lerp(a.y, b.y, distance / d)};
        distance -= d;
    }
    // Reached when rounding leaves a small remainder after the last segment.
    return closed_ ? points_.front() : points_.back();
}

void PathRun::start(const Instance& inst, Path path, double speed, bool relative)
{
    speed_ = speed;
    position_ = 0;
    offset_x_ = offset_y_ = 0;
    if (relative && !path.points().empty()) {
        offset_x_ = inst.x - path.points().front().x;
        offset_y_ = inst.y - path.points().front().y;
    }
    path_ = std::move(path);
}

void PathRun::advance(Instance& inst)
{
    if (!path_)
        return;
    position_ += speed_;
    const PathPoint p = path_->at(position_);
    inst.x = p.x + offset_x_;
    inst.y = p.y + offset_y_;
    // The end is tested after the move, so the instance stands on the last point when the run is
    // dropped.
    if (!path_->closed() && position_ >= path_->length())
        path_.reset();
}

} // namespace qx3
