/*
 * Switches elements on and off by their screen code, destroys them by it, and builds the menu
 * backdrop. Buttons, stickers and lists are handled apart, since only stickers are switched by
 * writing their flag directly. List items are gathered first and left out of the first two passes,
 * because their list decides for them.
 */
#include "ui/screen.h"

#include "core/controller_total.h"
#include "core/create.h"
#include "core/game.h"
#include "core/screen_codes.h"
#include "ui/button.h"
#include "ui/controller_flash.h"
#include "ui/controller_scroll.h"
#include "ui/generic_stickers.h"

#include <unordered_set>

namespace qx3 {

namespace {

// The items of every list: they switch with their list, whatever their own code.
std::unordered_set<Id> listed(const Game& g)
{
    // A set, so an item is looked up once per element without walking the lists again.
    std::unordered_set<Id> out;
    for (const controller_scroll* list : g.all<controller_scroll>())
        out.insert(list->scroll_list.begin(), list->scroll_list.end());
    return out;
}

void switch_stickers(Game& g, int code, const std::unordered_set<Id>& items)
{
    for (sticker* e : g.all<sticker>())
        if (!items.contains(e->id()))
            e->active = e->ui_type == code;
}

void switch_buttons(Game& g, int code, const std::unordered_set<Id>& items)
{
    for (button* b : g.all<button>())
        if (!items.contains(b->id()))
            sc_button_switch(*b, b->ui_type == code);
}

void switch_lists(Game& g, int code)
{
    for (controller_scroll* list : g.all<controller_scroll>())
        sc_scroll_switch(*list, list->ui_type == code);
}

template <class T> void clear_elements(Game& g, int code)
{
    // An element already destroyed is passed over, so none is destroyed twice.
    for (T* e : g.all<T>())
        if (e->alive() && (code == screen_all || e->ui_type == code))
            g.destroy(*e);
}

} // namespace

void sc_ui_show(Game& g, int code)
{
    // Taken before the new screen's buttons switch on, so the finger still down from the last
    // press does not press one of them.
    g.button_pressed = true;
    // Without this controller the elements still switch, but the code is not recorded and no lock
    // timer starts.
    if (auto* total = g.first<controller_total>()) {
        total->ui_type = code;
        total->timer[timer_press_lock] = 1;
    }
    if (g.count(kind_of<controller_flash>()) > 0)
        sc_flash_off(g);
    const std::unordered_set<Id> items = listed(g);
    switch_buttons(g, code, items);
    switch_stickers(g, code, items);
    // Lists come last and bring their own items with them.
    switch_lists(g, code);
}

void sc_ui_clear(Game& g, int code)
{
    clear_elements<button>(g, code);
    clear_elements<sticker>(g, code);
    clear_elements<controller_scroll>(g, code);
}

void sc_ui_menu_gradient(Game& g, Color pattern, Color fill)
{
    // The three parts carry the tag current at this moment, so the screen's builder must set it
    // before calling.
    ui_instance_create<st_ui_gradient>(g, 0, 0).alpha = 0.85;
    auto& back = ui_instance_create<st_ui_background>(g, g.sW / 2.0, g.sH / 2.0);
    back.index = g.sprites.find("s_bg_blood");
    back.alpha = 1;
    back.color = pattern;
    sc_depth_behind(back, 1);
    auto& paint = ui_instance_create<st_ui_color>(g, 0, 0);
    paint.alpha = 1;
    paint.color = fill;
    sc_depth_behind(paint, 1);
}

} // namespace qx3
