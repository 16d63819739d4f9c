/*
 * Holds the registered screen openers in one program-wide struct and calls the one a caller picks.
 */
#include "core/level_screens.h"

namespace qx3 {
namespace {

LevelScreens& registered()
{
    static LevelScreens screens;
    return screens;
}

} // namespace

bool register_level_screens(const LevelScreens& screens)
{
    // The whole struct is replaced, so an opener left null in a later registration drops the
    // earlier one.
    registered() = screens;
    return true;
}

// The caller names the opener by member pointer, as in sc_level_screen(g, &LevelScreens::pause).
void sc_level_screen(Game& g, LevelScreen LevelScreens::*screen)
{
    if (LevelScreen open = registered().*screen)
        open(g);
}

} // namespace qx3
