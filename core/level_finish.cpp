/*
 * Keeps one program-wide pair of callbacks that the level registers and the hero's safe step calls
 * through.
 */
#include "core/level_finish.h"

#include "core/game.h"

namespace qx3 {
namespace {

LevelFinish& registered()
{
    // Built on first call, so a registration made while another source file's statics initialise
    // finds it ready.
    static LevelFinish finish;
    return finish;
}

} // namespace

bool register_level_finish(const LevelFinish& finish)
{
    registered() = finish;
    return true;
}

void sc_level_finish_on_safe_spot(Game& g)
{
    const LevelFinish& f = registered();
    // Both callbacks are checked for null before either is called, and a won level is not finished
    // twice.
    if (g.win || !f.win_held || !f.finish || !f.win_held(g))
        return;
    f.finish(g);
}

} // namespace qx3
