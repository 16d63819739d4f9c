#pragma once
// The climb-scheme screen: the arrows choose which control the player holds to climb over a
// wall, and an illustration plays the two presses over and over.

#include "ui/sticker.h"

namespace qx3 {

class Game;

// Builds the climb-scheme screen under its code; the back button returns to the screen shown
// now (the settings, or the playing screen when the intro's lesson opens it).
void sc_ui_settings_control(Game& g);

// The hero at the wall, the control to hold and, in the second half of its loop, the one to
// tap, for the scheme chosen now.
class st_ui_settings_control : public sticker {
public:
    QX3_KIND(st_ui_settings_control, sticker)
    void on_create() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    SpriteId skin = no_sprite;
    // Runs -30 to 30 in a loop of 61 frames; the tap shows while it is above 0.
    int tap = 0;
    int tap_timer = 30;
};

} // namespace qx3
