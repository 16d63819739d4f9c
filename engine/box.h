#pragma once
// An axis-aligned box in world pixels. Two boxes overlap only when they share area: edges
// that merely touch do not count, so a body resting flush on a floor is not inside it.

#include <algorithm>

namespace qx3 {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool overlaps(const Box& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double x, double y) const
    {
        return x > left && x < right && y > top && y < bottom;
    }
};

// The box spanned by two corners given in any order.
inline Box box_between(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace qx3
