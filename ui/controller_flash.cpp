#include "ui/controller_flash.h"

#include "core/create.h"

#include <algorithm>

namespace qx3 {

namespace {

controller_flash& flash_create(Game& g, int status, Color color, double alpha, double speed_add)
{
    auto& f = instance_create<controller_flash>(g, 0, 0);
    f.status = status;
    f.color = color;
    f._alpha = alpha;
    f.speed_add = speed_add;
    return f;
}

// The screen has gone black: the lock is freed and the asker's action follows next step.
// With no asker left to show the next screen, it would stay black for good: it fades out.
void flash_opaque(controller_flash& self)
{
    Game& g = self.game();
    g.button_pressed = false;
    Instance* t = g.find(self.target);
    if (!t || self.target_alarm < 0 || self.target_alarm >= timer_count) {
        self.status = flash_off;
        return;
    }
    self.status = none;
    t->timer[static_cast<size_t>(self.target_alarm)] = 1;
}

} // namespace

void controller_flash::on_step()
{
    switch (status) {
    case flash_on:
        _alpha += std::min(speed_add, 1 - _alpha);
        if (_alpha >= 1)
            flash_opaque(*this);
        return;
    case flash_off:
        _alpha -= std::min(speed_add, _alpha);
        if (_alpha <= 0)
            world().destroy(*this);
        return;
    case flash_hit:
        _alpha *= speed_add;
        if (_alpha <= 0.05)
            world().destroy(*this);
        return;
    default:
        return;
    }
}

void controller_flash::on_draw_gui_end()
{
    const Game& g = game();
    world().draw.rect_colors(0, 0, g.sW, g.sH, color, color, color, color, _alpha);
}

void sc_flash_on(Instance& self, int timer)
{
    Game& g = self.game();
    g.button_pressed = true;
    auto& f = flash_create(g, flash_on, 0, 0, 0.125);
    f.target = self.id();
    f.target_alarm = timer;
}

void sc_flash_off(Game& g)
{
    for (auto* f : g.all<controller_flash>())
        g.destroy(*f);
    flash_create(g, flash_off, 0, 1, 0.125);
}

void sc_flash_hit(Game& g)
{
    flash_create(g, flash_hit, c_white, 1, 0.96);
}

} // namespace qx3
