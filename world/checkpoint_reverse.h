#pragma once
// The orb mover: a zone that carries the orbs in it down to its bottom and back up to its
// top, resting `timer` steps at each end.

#include "world/entity.h"

#include <array>

namespace qx3 {

inline constexpr int heading_up = 0, heading_down = 1;

class checkpoint_reverse : public Entity {
public:
    QX3_KIND(checkpoint_reverse, Entity)
    SpriteId placement_mask(const SpriteCatalogue& sprites) const override;
    void on_create() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void on_draw() override {}

    double add = 16;
    int _timer = 0, timer_rest = 60;
    int index = heading_down;
    std::array<double, 2> reverse{};
};

// One step of an orb in the mover: a move, or a step of its rest at an end.
void sc_checkpoint_reverse(checkpoint_reverse& self, Instance& orb);

} // namespace qx3
