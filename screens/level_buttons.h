#pragma once
// The buttons that leave a level screen: back to the menu, and the speedrun's restart. Both
// fade to black, ask for an interstitial and wait the ad pause before they go; the death and
// finish screens place them too.

#include "ui/button.h"

namespace qx3 {

class Game;

// Back to the menu room, on the screen of the mode just played.
class b_menu : public button {
public:
    QX3_KIND(b_menu, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The speedrun again from its start, with its marks kept and its ghosts forgotten.
class b_restart_speedrun : public button {
public:
    QX3_KIND(b_restart_speedrun, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The screen the menu room opens on after a level of the mode being played.
int sc_menu_return_screen(Game& g);

// A leaving button's frame timers: the fade has covered the screen; the ad pause is over.
inline constexpr int timer_fade_black = 1, timer_ad_pause = 2;
// At full black: an interstitial, and the pause its request asks for before the button goes
// on in its frame timer `timer_ad_pause`.
void sc_button_ad_pause(button& self);

} // namespace qx3
