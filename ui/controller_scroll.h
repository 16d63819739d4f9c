#pragma once
// A scroll list: a row of cards on a screen that the player drags with a finger, flings, taps
// to select and taps again to press, or steps through with the arrow keys. The list alone
// reads the touches over its items; an item learns of a tap through its `select` and `click`.
// Items are buttons, or at the end of a row a sticker, and they live and die with their list.

#include "core/codes.h"
#include "core/create.h"
#include "engine/instance.h"

#include <string_view>
#include <vector>

namespace qx3 {

class Game;

class controller_scroll : public Instance {
public:
    QX3_KIND(controller_scroll, Instance)

    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui_end() override;

    bool horizontal() const { return scroll_type == scroll_horizontal; }

    // A list has no screen until it is made through ui_instance_create.
    int ui_type = none;
    bool active = false;
    // The items in display order.
    std::vector<Id> scroll_list;
    int scroll_type = scroll_horizontal;
    // The leading margin, and the band: the screen along the axis less both margins.
    double scroll_c_begin = 0, scroll_c_end = 0;
    // The view: a drag begins only inside it, and the items sit on its centre line.
    double scroll_vx = 0, scroll_vw = 0, scroll_vy = 0, scroll_vh = 0;
    double scroll_size = 0;
    // How far the items are moved back along the axis.
    double scroll_coord = 0;
    double scroll_speed = 0, scroll_speed_max = 64, scroll_speed_brake = 0.96;
    bool pressed = false, pressed_down = false, pressed_up = false;
    // The fling is measured from a reference that moves up to the finger whenever it has
    // rested for a whole window of steps.
    int pressed_timer = 8, pressed_timer_max = 8;
    double pressed_coord = 0;
    double pressed_down_coord = 0, pressed_coord_previous = 0, pressed_up_coord = 0;
    double pressed_up_x = 0, pressed_up_y = 0;
    double pressed_coord_sensitivity = 16;
    double scroll_speed_previous = 0;
    int scroll_vk_timer = 10, _scroll_vk_timer = 10;
    // An arrow held when the list was shown was pressed for the screen before; it steps the
    // selection only once it has been let go and pressed again.
    bool left_wait = false, right_wait = false;
    double bar_w = 0, bar_h = 8, bar_dx = 0, bar_dy = 0;
    double bar_alpha = 1, bar_alpha_add = 0.03, bar_alpha_min = 0.33;
    // This drag took the press lock when it was free, so its lift gives it back; a lock some
    // button holds through its delay stays with that button.
    bool holds_lock = false;
};

// Sets the list up, run as the list once after its creation: its direction, the leading and
// trailing margins and the view rectangle (x, width, y, height).
void sc_scroll_set(controller_scroll& self, int direction, double lead, double trail, double vx,
                   double vw, double vy, double vh);
// Where the next item of `length` stands at offset 0: its centre.
struct ScrollPlace {
    double x = 0, y = 0;
};
ScrollPlace sc_scroll_place(const controller_scroll& self, double length);
// Makes `item` the list's next one, `length` long; it is switched off until its list is shown.
void sc_scroll_append(controller_scroll& self, Instance& item, double length);
// Adds an item of kind T, `length` long, at the end of the row, and answers it.
template <class T> T& sc_scroll_add(controller_scroll& self, double length)
{
    const ScrollPlace at = sc_scroll_place(self, length);
    T& item = instance_create<T>(self.game(), at.x, at.y);
    sc_scroll_append(self, item, length);
    return item;
}
// In every list of screen `code`, selects the item named `name` alone and centres on it.
void sc_scroll_select(Game& g, int code, std::string_view name);
// Centres the list on its first selected item, within the row's ends.
void sc_scroll_select_to(controller_scroll& self);
// The list's touches and keys, run as the list every step while it is shown.
void sc_scroll_math(controller_scroll& self);
// Switches the list and all its items with its screen; switched off, it lets go of its drag
// and stops, so it rests when shown again.
void sc_scroll_switch(controller_scroll& self, bool on);

} // namespace qx3
