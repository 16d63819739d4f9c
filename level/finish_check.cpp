#include "level/finish_check.h"

#include "core/kind_names.h"
#include "engine/maths.h"
#include "level/controller_game.h"
#include "level/intro.h"

namespace qx3 {
namespace {

bool arena_won(const Game& g)
{
    return g.frag[0] >= g.kill_max && g.frag[0] > g.frag[1];
}

// The goal is met and no enemy is near enough to the middle of the view to still matter.
bool stage_won(Game& g)
{
    if (g.kill < g.kill_max)
        return false;
    const Kind enemy = named_enemy();
    if (!sc_level_has(g, enemy))
        return true;
    const double cx = g.view.x + g.view.width / 2, cy = g.view.y + g.view.height / 2;
    const Instance* nearest = g.nearest(cx, cy, enemy);
    return !nearest || point_distance(cx, cy, nearest->x, nearest->y) > finish_enemy_distance;
}

bool speedrun_won(Game& g)
{
    const controller_game* c = sc_controller_game(g);
    return c && g.key.current >= g.key.total;
}

} // namespace

bool sc_finish_check(Game& g)
{
    switch (g.game_mode) {
    case mode_intro:
        return sc_intro_win(g);
    case mode_arena:
        return arena_won(g);
    case mode_stage:
        return stage_won(g);
    case mode_speedrun:
        return speedrun_won(g);
    default:
        return false;
    }
}

} // namespace qx3
