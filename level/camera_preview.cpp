/*
 * Previews by giving the view a target and a speed and letting the controller's timer mark the end
 * of the pan and hold; the postview then hands the view back to the hero's kind.
 */
#include "level/camera_preview.h"

#include "engine/maths.h"
#include "level/controller_game.h"
#include "ui/screen.h"
#include "world/actor.h"
#include "world/pause.h"

#include <cmath>

namespace qx3 {
namespace {

// The follow speed that covers this distance in the pan's steps.
double pan_speed(double distance, int pan)
{
    // 620 pixels over 60 steps gives 10 a step, so rounding can end the pan slightly early or
    // late. No pan gives -1, the speed the postview also sets.
    return pan > 0 ? round_even(std::abs(distance) / pan) : -1;
}

} // namespace

void sc_camera_preview(Game& g, Kind kind, int pan, int hold, int timer)
{
    controller_game* c = sc_controller_game(g);
    if (!c)
        return;
    const Instance* target = kind ? g.first(kind) : nullptr;
    if (!target) {
        c->timer[static_cast<size_t>(timer)] = 1;
        return;
    }
    View& v = g.view;
    v.follow = target->id();
    v.follow_kind = no_kind;
    v.speed_x = pan_speed(target->x - (v.x + v.width / 2), pan);
    v.speed_y = pan_speed(target->y - (v.y + v.height / 2), pan);
    v.border_x = v.width / 2;
    v.border_y = v.height / 2;
    c->timer[static_cast<size_t>(timer)] = pan + hold;
}

void sc_camera_postview(Game& g)
{
    View& v = g.view;
    v.follow = none;
    v.follow_kind = kind_of<actor>();
    v.speed_x = v.speed_y = -1;
    v.border_x = v.border_y = 0;
    // The view is already restored here, so it is ready even for a hero who returns later.
    if (!sc_hero(g))
        return;
    sc_pause(g, false);
    sc_ui_show(g, screen_control);
}

} // namespace qx3
