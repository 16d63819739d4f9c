#include "ui/press_input.h"

#include "core/game.h"

namespace qx3 {

bool sc_touch_in_area(const Game& /*g*/, int /*count*/, const Box& /*area*/)
{
    return false;
}

bool sc_key_held(const Game& /*g*/, int /*key*/)
{
    return false;
}

bool sc_touch_held(const Game& /*g*/, int /*n*/)
{
    return false;
}

} // namespace qx3
