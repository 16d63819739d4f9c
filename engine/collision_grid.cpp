/*
 * Turns boxes into inclusive ranges of grid cells, with one list of entries per cell, so that
 * filing, removal and queries all walk the range that span gives. A reset drops every entry, so
 * instances must be inserted again after it. Removal works the cells out anew and must therefore
 * get the same box as the insertion did.
 */
#include "engine/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

void CollisionGrid::reset(double width, double height)
{
    // At least one cell each way, or span would clamp to an upper bound below zero.
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
    cells_.assign(static_cast<size_t>(columns_ * rows_), {});
}

CollisionGrid::Span CollisionGrid::span(const Box& box) const
{
    auto column = [&](double v) {
        // With cells of 128, an x of 300 falls in column 2, and so does a right edge at exactly
        // 256.
        return std::clamp(static_cast<int>(std::floor(v / cell)), 0, columns_ - 1);
    };
    auto row = [&](double v) {
        return std::clamp(static_cast<int>(std::floor(v / cell)), 0, rows_ - 1);
    };
    return {column(box.left), row(box.top), column(box.right), row(box.bottom)};
}

void CollisionGrid::insert(Instance* inst, const Box& box)
{
    const Span s = span(box);
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c)
            cells_[static_cast<size_t>(r * columns_ + c)].push_back({inst, s.c0, s.r0});
}

void CollisionGrid::remove(Instance* inst, const Box& box)
{
    const Span s = span(box);
    for (int r = s.r0; r <= s.r1; ++r) {
        for (int c = s.c0; c <= s.c1; ++c) {
            auto& list = cells_[static_cast<size_t>(r * columns_ + c)];
            auto it = std::find_if(list.begin(), list.end(),
                                   [inst](const Entry& e) { return e.inst == inst; });
            if (it == list.end())
                continue;
            *it = list.back();
            // The last entry has taken the removed one's place, so nothing shifts but the list's
            // order changes.
            list.pop_back();
        }
    }
}

// No boxes are compared here: a candidate shares a cell with the query but may not overlap it.
void CollisionGrid::candidates(const Box& box, std::vector<Instance*>& out) const
{
    const Span s = span(box);
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c)
            for (const Entry& e : cells_[static_cast<size_t>(r * columns_ + c)])
                if (c == std::max(s.c0, e.c0) && r == std::max(s.r0, e.r0))
                    out.push_back(e.inst);
}

} // namespace qx3
