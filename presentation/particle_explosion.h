#pragma once
// The flash of a blast: one frame of its picture, turned at random, that brightens while it
// shrinks and is gone 20 steps after it flared. It holds still while the game is paused.

#include "world/entity.h"

namespace qx3 {

class particle_explosion : public Entity {
public:
    QX3_KIND(particle_explosion, Entity)

    static constexpr int life = 20;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    bool stops_while_paused() const override { return true; }
};

} // namespace qx3
