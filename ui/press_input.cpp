#include "ui/press_input.h"

#include "core/game.h"

#include <algorithm>

namespace qx3 {

bool sc_touch_in_area(const Game& g, int count, const Box& area)
{
    for (int n = 0; n < std::min(count, touch_count); ++n) {
        const Touch& t = g.input.touch(n);
        if (t.held && t.x >= area.left && t.x < area.right && t.y >= area.top && t.y < area.bottom)
            return true;
    }
    return false;
}

} // namespace qx3
