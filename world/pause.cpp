#include "world/pause.h"

#include "core/particle_table.h"
#include "world/entity.h"

namespace qx3 {
namespace {

// Every body's timers stand still, also those of a body made while the pause lasts.
void hold_timers(Game& g, bool held)
{
    g.timers_held_kind = held ? kind_of<Entity>() : no_kind;
}

void freeze(Game& g)
{
    g.pause_frozen.clear();
    for (Instance* i : g.everyone()) {
        const double s = i->speed();
        if (i->is<Entity>())
            i->as<Entity>().speed_pause = s;
        if (s == 0)
            continue;
        g.pause_frozen.emplace_back(i->id(), s);
        i->set_speed(0);
    }
    hold_timers(g, true);
    sc_particle_system_math(g, cmd_stop);
}

// Only what this pause froze gets its speed back, and not the bodies that run their own
// speeds: they take them up again in their next step. An instance made during the pause
// keeps the speed it was given.
void resume(Game& g)
{
    for (auto [id, s] : g.pause_frozen) {
        Instance* i = g.find(id);
        if (!i || (i->is<Entity>() && i->as<Entity>().has_own_speed))
            continue;
        i->set_speed(s);
    }
    g.pause_frozen.clear();
    hold_timers(g, false);
    sc_particle_system_math(g, cmd_start);
}

} // namespace

void sc_pause(Game& g, bool on)
{
    if (on && !g.pause)
        freeze(g);
    else if (!on && g.pause)
        resume(g);
    g.pause = on;
}

} // namespace qx3
