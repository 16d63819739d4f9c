/*
 * Counts a speedrun's time in whole steps, from the hero's first control to the limit.
 */
#include "level/speedrun_clock.h"

#include "level/controller_game.h"
#include "world/entity.h"

#include <algorithm>

namespace qx3 {
namespace {

bool hero_holds_control(Game& g)
{
    Instance* hero = sc_hero(g);
    if (!hero || !hero->is<Entity>())
        return false;
    const auto& e = hero->as<Entity>();
    return e._control_left || e._control_right || e._control_jump;
}

} // namespace

double speedrun_time(const Game& g)
{
    return static_cast<double>(g.speedrun_steps) / g._fps;
}

int speedrun_steps_max(const Game& g)
{
    // At 60 steps a second this is 99999 * 60 / 100, cut down to 59999 steps.
    return static_cast<int>(static_cast<long long>(speedrun_hundredths_max) * g._fps / 100);
}

void sc_speedrun_clock(Game& g)
{
    if (g.game_mode != mode_speedrun || g.win || g.pause || g.crash)
        return;
    // Once it is above zero the clock runs on, whether or not a control is held.
    if (g.speedrun_steps != 0 || hero_holds_control(g))
        g.speedrun_steps += 1;
    g.speedrun_steps = std::min(g.speedrun_steps, speedrun_steps_max(g));
}

} // namespace qx3
