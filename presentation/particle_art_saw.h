#pragma once
// The saw skill's ring about the hero: it opens out to the saw's reach as it brightens, then
// fades at half that pace. It keeps turning through a pause; the rest holds.

#include "world/entity.h"

namespace qx3 {

class particle_art_saw : public Entity {
public:
    QX3_KIND(particle_art_saw, Entity)

    static constexpr int open_steps = 30;

    void on_create() override;
    void on_step() override;

    double scale_end = 1;
    int _life = 0;
};

} // namespace qx3
