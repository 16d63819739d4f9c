/*
 * Tests held touches against a half-open box, so two areas sharing an edge never both claim a
 * point.
 */
#include "ui/press_input.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {

bool sc_point_in_area(const Box& area, double x, double y)
{
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

bool sc_touch_in_area(const Game& g, int count, const Box& area)
{
    // The count is capped at the touches the input keeps; zero finds nothing.
    for (int n = 0; n < std::min(count, touch_count); ++n) {
        const Touch& t = g.input.touch(n);
        if (t.held && sc_point_in_area(area, t.x, t.y))
            return true;
    }
    return false;
}

} // namespace qx3
