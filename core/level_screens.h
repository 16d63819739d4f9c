#pragma once
// The level's screens that controls and skills below the screens open: the start screen, the
// pause screen and the weapon chooser. The screens register their openers once, before main,
// and the controls ask for them by name; a screen nothing registered opens nothing.

namespace qx3 {

class Game;

using LevelScreen = void (*)(Game&);

struct LevelScreens {
    // Clears every screen, builds the start screen and shows it (its roll starts itself).
    LevelScreen start = nullptr;
    // Builds the pause screen under its code; the pause control clears and shows it.
    LevelScreen pause = nullptr;
    // Builds the weapon chooser under its code; its opener selects and shows it.
    LevelScreen weapon = nullptr;
};

bool register_level_screens(const LevelScreens& screens);
void sc_level_screen(Game& g, LevelScreen LevelScreens::*screen);

} // namespace qx3
