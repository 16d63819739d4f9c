#pragma once
// Jumpers: a body landing on one is braked step by step until it is nearly still, then
// thrown up. The pad is a jumper with a softer brake that squashes when pressed.

#include "world/entity.h"

namespace qx3 {

class obj_jumper : public Entity {
public:
    QX3_KIND(obj_jumper, Entity)
    void place(const ValueReader& values) override { values.read("accel", accel); }
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;

    double brake = 0.88;
    double accel = 0.8;
    double scale = 1;
    std::string sound = "snd_jumper_1";

protected:
    virtual void pressed();
};

class obj_jumper_pad : public obj_jumper {
public:
    QX3_KIND(obj_jumper_pad, obj_jumper)
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    double scale_x = 1, scale_y = 1;

protected:
    void pressed() override { scale_y = 0.25; }

private:
    void drip();
};

// A body's contact with a jumper, run as the body.
void sc_collision_jumper(Entity& self, const obj_jumper& jumper);

} // namespace qx3
