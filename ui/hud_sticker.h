#pragma once
// The playing screen's HUD sticker: the skill icons at the top left, the mode's counter at the
// top centre with its pulse, and in a speedrun the run's time at the top right.

#include "ui/sticker.h"

namespace qx3 {

// Its frame timer 0 (a kill, a frag, a key taken) pulses the counter.
class st_ui_info : public sticker {
public:
    QX3_KIND(st_ui_info, sticker)
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    double scale = 1;
    double scale_add = 0.05;
    double scale_anim = 1.8;
};

} // namespace qx3
