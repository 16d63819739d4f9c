#pragma once
// The fade overlay over the whole screen, in front of everything: the fade to black that
// hides a screen switch, the fade back out, and the white flash of the hero's death.

#include "engine/instance.h"

namespace qx3 {

class Game;

inline constexpr int flash_on = 0;
inline constexpr int flash_off = 1;
inline constexpr int flash_hit = 2;

class controller_flash : public Instance {
public:
    QX3_KIND(controller_flash, Instance)

    void on_step() override;
    void on_draw() override {}
    void on_draw_gui_end() override;

    int status = none;
    double _alpha = 0;
    double speed_add = 0.125;
    Color color = 0;
    Id target = none;
    int target_alarm = none;
};

// Fades the screen to black for `self`, whose frame timer `timer` starts once it is black.
void sc_flash_on(Instance& self, int timer);
// Replaces every overlay by one black fade-out from full black.
void sc_flash_off(Game& g);
// The white hit flash.
void sc_flash_hit(Game& g);

} // namespace qx3
