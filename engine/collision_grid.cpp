#include "engine/collision_grid.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

void CollisionGrid::reset(double width, double height)
{
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
    cells_.assign(static_cast<size_t>(columns_ * rows_), {});
}

CollisionGrid::Span CollisionGrid::span(const Box& box) const
{
    auto column = [&](double v) {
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
            cells_[static_cast<size_t>(r * columns_ + c)].push_back(inst);
}

void CollisionGrid::remove(Instance* inst, const Box& box)
{
    const Span s = span(box);
    for (int r = s.r0; r <= s.r1; ++r) {
        for (int c = s.c0; c <= s.c1; ++c) {
            auto& list = cells_[static_cast<size_t>(r * columns_ + c)];
            auto it = std::find(list.begin(), list.end(), inst);
            if (it == list.end())
                continue;
            *it = list.back();
            list.pop_back();
        }
    }
}

void CollisionGrid::candidates(const Box& box, std::vector<Instance*>& out)
{
    const Span s = span(box);
    const size_t first = out.size();
    for (int r = s.r0; r <= s.r1; ++r)
        for (int c = s.c0; c <= s.c1; ++c) {
            const auto& list = cells_[static_cast<size_t>(r * columns_ + c)];
            out.insert(out.end(), list.begin(), list.end());
        }
    if (s.c0 == s.c1 && s.r0 == s.r1)
        return;
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

} // namespace qx3
