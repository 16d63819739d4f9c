#pragma once
// A tiny level built in code for the bodies' tests: a room, walls of any size, the hero
// and loose bodies, and a moving wall that advances by its own speeds after the bodies.

#include "tests/harness.h"
#include "world/actor.h"
#include "world/entity_setup.h"
#include "world/loose_body.h"
#include "world/obj_wall.h"
#include "world/obj_wall_dinamic.h"

#include <memory>

namespace qx3::test {

class moving_stand_in : public obj_wall_dinamic {
public:
    QX3_KIND(moving_stand_in, obj_wall_dinamic)
    void on_end_step() override
    {
        x += _hspeed;
        y += _vspeed;
    }
};

// A loose body that runs the loose-body physics in each unpaused step, with no random draw
// left in it: no bounce, no slickness, not sticky.
class loose_stand_in : public Entity {
public:
    QX3_KIND(loose_stand_in, Entity)
    void on_create() override
    {
        sc_param_movings(*this, kind_other);
        sc_param_health(*this, 100);
        bounce = 0;
        slick = 0;
        stick = false;
    }
    void on_step() override
    {
        if (!game().pause)
            sc_phisics_other(*this);
    }
};

struct Level {
    explicit Level(int width = 1280, int height = 720)
    {
        g->add_room(room("level", width, height));
        g->enter_room("level");
    }

    template <class W = obj_wall_static> W& wall(double x, double y, double w, double h)
    {
        auto& o = g->create<W>(x, y);
        o.set_size(w, h);
        return o;
    }
    actor& hero(double x, double y) { return g->create<actor>(x, y); }
    Entity& loose(double x, double y) { return g->create<loose_stand_in>(x, y); }
    void steps(int n) { test::steps(*g, n); }

    std::unique_ptr<Game> g = fresh_game();
};

} // namespace qx3::test
