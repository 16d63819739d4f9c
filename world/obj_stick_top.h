#pragma once
// A sticky ceiling: the hero hangs from it, other bodies are slowed and float.

#include "world/entity.h"

namespace qx3 {

class obj_stick_top : public Entity {
public:
    QX3_KIND(obj_stick_top, Entity)
    void on_create() override;
    void on_step() override;
    std::vector<Kind> collision_kinds() const override;
    void on_collision(Instance& other, Kind with) override;

    double brake = 0.8;
    bool drips = true;
    Color drip_color = c_white; // the theme's vine colour
};

// A body's contact with a sticky ceiling, run as the body.
void sc_collision_stick(Entity& self, const obj_stick_top& strip);

} // namespace qx3
