#pragma once
// A shock-wave ring: it spreads from half its end size toward it, then fades. It holds still
// while the game is paused.

#include "world/entity.h"

namespace qx3 {

class particle_wave : public Entity {
public:
    QX3_KIND(particle_wave, Entity)

    void on_create() override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }

    double scale_end = 1;
    int _life = 0;
};

} // namespace qx3
