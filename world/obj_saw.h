#pragma once
// A saw: a round spinning trap that travels between its saw markers like a moving wall. Its
// reach is its disc, not its box, so a corner passing by spares the body.

#include "world/mover.h"
#include "world/obj_trap.h"

namespace qx3 {

class obj_saw : public obj_trap, public Mover {
public:
    QX3_KIND(obj_saw, obj_trap)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_draw() override;
    bool reaches(const Entity& toucher) const override;
    void bleed(Entity& victim) override;

    double direction_add = 0; // spin, degrees per step
    std::string sound = "snd_saw_1";

private:
    bool placed_direction_ = false;
};

} // namespace qx3
