#include "ui/screen.h"

#include "core/controller_total.h"
#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "ui/button.h"
#include "ui/controller_flash.h"
#include "ui/generic_stickers.h"

namespace qx3 {

namespace {

template <class T> void switch_elements(Game& g, int code)
{
    for (T* e : g.all<T>())
        e->active = e->ui_type == code;
}

void switch_buttons(Game& g, int code)
{
    for (button* b : g.all<button>())
        sc_button_switch(*b, b->ui_type == code);
}

template <class T> void clear_elements(Game& g, int code)
{
    for (T* e : g.all<T>())
        if (e->alive() && (code == screen_all || e->ui_type == code))
            g.destroy(*e);
}

} // namespace

void sc_ui_show(Game& g, int code)
{
    g.button_pressed = true;
    if (auto* total = g.first<controller_total>()) {
        total->ui_type = code;
        total->timer[timer_press_lock] = 1;
    }
    if (g.count(kind_of<controller_flash>()) > 0)
        sc_flash_off(g);
    switch_buttons(g, code);
    switch_elements<sticker>(g, code);
}

void sc_ui_clear(Game& g, int code)
{
    clear_elements<button>(g, code);
    clear_elements<sticker>(g, code);
}

void sc_ui_menu_gradient(Game& g, Color pattern, Color fill)
{
    ui_instance_create<st_ui_gradient>(g, 0, 0).alpha = 0.85;
    auto& back = ui_instance_create<st_ui_background>(g, g.sW / 2.0, g.sH / 2.0);
    back.index = g.sprites.find("s_bg_blood");
    back.alpha = 1;
    back.color = pattern;
    back.depth += 1;
    auto& paint = ui_instance_create<st_ui_color>(g, 0, 0);
    paint.alpha = 1;
    paint.color = fill;
    paint.depth += 1;
}

} // namespace qx3
