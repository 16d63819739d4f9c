#pragma once
// The cinema bars: two black bands that slide in from the top and bottom of the screen while
// the game shows a scene without controls, and out again once made inactive. They move in
// the screen-space draw, so they slide while the world is paused too.

#include "engine/world.h"

namespace qx3 {

class particle_cinema : public Instance {
public:
    QX3_KIND(particle_cinema, Instance)

    void on_draw() override {}
    void on_draw_gui() override;

    // The bands' height now and at full, in screen pixels, and their slide a frame.
    double _anim = 0;
    double anim = 84;
    double anim_add = 3;
    bool active = true;
};

} // namespace qx3
