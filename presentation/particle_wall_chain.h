#pragma once
// A chain wall giving way: its picture stretches upward and thins, then a link of chain
// spreads flat and fades. It plays through a pause, so a chain set off always finishes.

#include "world/entity.h"

namespace qx3 {

class particle_wall_chain : public Entity {
public:
    QX3_KIND(particle_wall_chain, Entity)

    void on_step() override;
    void on_draw() override;

    // The wall's own scale, which the stretch multiplies.
    double scale_x = 1, scale_y = 1;
    double factor_x = 1, factor_y = 1;
    bool link = false;
};

} // namespace qx3
