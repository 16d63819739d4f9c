#pragma once
// The screens a fighter's death or return shows. The fighters sit below the screens, so the
// level registers what each moment shows, once, before main, and the fighters ask for it by
// name; a moment nothing registered shows nothing.

namespace qx3 {

class Game;

using DeathScreen = void (*)(Game&);

struct DeathScreens {
    // The hero is down: no controls or HUD, the white hit flash.
    DeathScreen hero_down = nullptr;
    // The hero is down in the arena: the skill button holds no skill.
    DeathScreen skill_off = nullptr;
    // The hero is back in the arena: the playing screen again.
    DeathScreen hero_back = nullptr;
    // The arena is lost: the death screen, built afresh.
    DeathScreen arena_lost = nullptr;
    // A while after the hero's arena death: an interstitial, when the arena shows them.
    DeathScreen arena_ad = nullptr;
};

bool register_death_screens(const DeathScreens& screens);
void show_death_screen(Game& g, DeathScreen DeathScreens::*moment);

} // namespace qx3
