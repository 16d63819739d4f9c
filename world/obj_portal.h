#pragma once
// A portal carries a body that touches it to its pair, keeping the body's speed; the body's
// cooldown keeps the pair from sending it straight back.

#include "world/entity.h"

namespace qx3 {

class obj_portal : public Entity {
public:
    QX3_KIND(obj_portal, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void describe(ValueMap& fields) const override;

    int index = 1, index_to = 1;
    Id pair_id = none;
    int portal_cooldown = 45;
    double breath = 1, contact = 1, contact_angle = 0;
};

// A body's contact with a portal, run as the body.
void sc_collision_portal(Entity& self, obj_portal& portal);

} // namespace qx3
