#pragma once
// A tiny level built in code for the bodies' tests: a room, walls of any size, the hero
// and loose bodies, and a moving wall that advances by its own speeds after the bodies.

#include "tests/harness.h"
#include "world/actor.h"
#include "world/entity_setup.h"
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
    // A loose body with no random draw left in it: no bounce, no slickness, not sticky.
    Entity& loose(double x, double y)
    {
        auto& e = g->create<Entity>(x, y);
        sc_param_movings(e, kind_other);
        sc_param_health(e, 100);
        e.bounce = 0;
        e.slick = 0;
        e.stick = false;
        return e;
    }
    void steps(int n) { test::steps(*g, n); }

    std::unique_ptr<Game> g = fresh_game();
};

} // namespace qx3::test
