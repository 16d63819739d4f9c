#include "ui/b_back.h"

#include "core/game.h"
#include "core/screen_codes.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"
#include "ui/screen.h"
#include "world/pause.h"

namespace qx3 {

namespace {

// The fade to black has covered the screen.
constexpr int timer_black = 1;
constexpr int timer_tint = 2;

// The colour of the last pattern backdrop of its own screen, white when there is none.
Color backdrop_tint(const b_back& self)
{
    Color c = c_white;
    for (auto* b : self.world().all<st_ui_background>())
        if (b->ui_type == self.ui_type)
            c = b->color;
    return c;
}

} // namespace

void b_back::on_create()
{
    button::on_create();
    key = vk::backspace;
    sprite = world().sprites.find("s_b_back");
    mask = no_sprite;
    timer[timer_tint] = 1;
}

void b_back::on_timer(int n)
{
    button::on_timer(n);
    Game& g = game();
    if (n == timer_button_press) {
        sc_flash_on(*this, timer_black);
    } else if (n == timer_black) {
        if (ui_return == screen_control)
            sc_pause(g, false);
        sc_ui_show(g, ui_return);
    } else if (n == timer_tint && backdrop_tinted) {
        tint = backdrop_tint(*this);
    }
}

void b_back::on_draw_gui()
{
    if (!active)
        return;
    Draw& d = world().draw;
    d.sprite(world().sprites.find("s_b_form_1"), 0, x, y, 1, 1, 0, tint, alpha);
    d.sprite(sprite, frame, x, y, 0.7, 0.7, 0, c_white, alpha);
}

} // namespace qx3
