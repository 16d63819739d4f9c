#pragma once
// A lava-ball thrower: every `_reload` steps it throws a ball of a random size and speed
// within a spread about its aim, squashing as it throws.

#include "world/entity.h"

#include <array>

namespace qx3 {

class obj_launcher_ball : public Entity {
public:
    QX3_KIND(obj_launcher_ball, Entity)
    void place(const ValueReader& values) override;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;

    int _reload = 120, _delay = 0;
    double _direction_add = 15;
    std::array<double, 2> _speed{8, 24};
    std::array<int, 2> _size{64, 160};
    bool _visible = true;
    Kind target;
    double aim = 0;
    double anim = 1, anim_start = 0.5, anim_add = 0.025;
};

// One throw: a ball out of the muzzle along a direction about the aim.
void sc_launcher_ball_throw(obj_launcher_ball& self);

} // namespace qx3
