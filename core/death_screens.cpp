/*
 * Keeps one program-wide set of screen callbacks, which each registration replaces whole.
 */
#include "core/death_screens.h"

namespace qx3 {
namespace {

DeathScreens& registered()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static DeathScreens screens;
    return screens;
}

} // namespace

bool register_death_screens(const DeathScreens& screens)
{
    registered() = screens;
    return true;
}

void show_death_screen(Game& g, DeathScreen DeathScreens::*moment)
{
    if (DeathScreen show = registered().*moment)
        show(g);
}

} // namespace qx3
