#pragma once
// The settings screen: the language and control-size rows, the sound toggle, and the doors to
// the climb scheme, the privacy policy and the data-protection consent.

#include "ui/sticker.h"

namespace qx3 {

class Game;

// The screen shown now: the one whose button opens a screen, and where its back button leads.
int sc_screen_shown(const Game& g);

// Builds the settings under their code; the back button returns to the screen shown now.
void sc_ui_settings(Game& g);

// The current language's flag with its name, which each language gives as its own.
class st_ui_locale : public sticker {
public:
    QX3_KIND(st_ui_locale, sticker)
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;
};

} // namespace qx3
