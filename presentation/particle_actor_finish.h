#pragma once
// The partner freed from a taken finish: a loose body in the hero's look that hops for joy
// where the finish stood, and steps aside for the hero once the level is won.

#include "world/entity.h"

#include <string>

namespace qx3 {

class particle_actor_finish : public Entity {
public:
    QX3_KIND(particle_actor_finish, Entity)

    static constexpr int timer_start = 1, timer_hop = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;
    void describe(ValueMap& fields) const override;

    // The hero key of the partner, its sprite's name and the scale it is drawn at.
    std::string name_id;
    std::string skin;
    double scale = 1;
    bool started = false;
};

} // namespace qx3
