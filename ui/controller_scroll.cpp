/*
 * Runs a row of buttons and stickers that is dragged, flung, tapped or stepped through with the
 * arrow keys. A screen calls sc_scroll_set, then sc_scroll_place and sc_scroll_append for each
 * item, and sc_scroll_switch to turn the row on. From then on sc_scroll_math turns touch 0 into
 * one offset, scroll_coord, and derives the item positions from it. While a finger drags, the list
 * holds the game's press lock so that single-touch buttons stay quiet. Cards do not read touches
 * themselves; the list passes a tap on through their select and click flags.
 */
#include "ui/controller_scroll.h"

#include "core/game.h"
#include "presentation/sound.h"
#include "ui/button.h"
#include "ui/press_input.h"
#include "ui/sticker.h"

#include <algorithm>
#include <cmath>

namespace qx3 {

namespace {

// Below this speed a list a finger catches counts as resting, so the touch may still be a tap.
constexpr double tap_speed = 4;
// A release this far or farther from the touch-down is a drag, not a tap.
constexpr double tap_travel = 24;

// Keeps the order of the row, which the arrow keys rely on. Stickers and ids whose instance is
// gone are left out, so an index here is not an index into scroll_list.
std::vector<button*> buttons_of(const controller_scroll& self)
{
    std::vector<button*> out;
    for (Id id : self.scroll_list)
        if (Instance* i = self.world().find(id); i && i->is<button>())
            out.push_back(&i->as<button>());
    return out;
}

double along(const controller_scroll& self, double x, double y)
{
    return self.horizontal() ? x : y;
}

double view_start(const controller_scroll& self)
{
    return along(self, self.scroll_vx, self.scroll_vy);
}

double view_length(const controller_scroll& self)
{
    return along(self, self.scroll_vw, self.scroll_vh);
}

bool in_view(const controller_scroll& self, double x, double y)
{
    return x >= self.scroll_vx && x <= self.scroll_vx + self.scroll_vw && y >= self.scroll_vy &&
           y <= self.scroll_vy + self.scroll_vh;
}

// The row's ends: the first item never leaves the leading margin, the last never the
// trailing one, and a row shorter than its band keeps its last item on the trailing margin.
void clamp_offset(controller_scroll& self)
{
    // The upper limit is tested last so that it wins when it is negative. With a screen of 1280
    // and margins of 40, scroll_c_end is 1200: a row of 1500 scrolls from 0 to 300, while a row of
    // 600 rests at -600, its end at 40 + 600 + 600 = 1240.
    if (self.scroll_coord < 0) {
        self.scroll_coord = 0;
        self.scroll_speed = 0;
    }
    if (self.scroll_coord > self.scroll_size - self.scroll_c_end) {
        self.scroll_coord = self.scroll_size - self.scroll_c_end;
        self.scroll_speed = 0;
    }
}

void switch_item(Instance& item, bool on)
{
    if (item.is<button>())
        sc_button_switch(item.as<button>(), on);
    else if (item.is<sticker>())
        item.as<sticker>().active = on;
}

// Touch 0 in screen space, from its position on the display.
void read_touch(controller_scroll& self, bool before)
{
    const Game& g = self.game();
    const Touch& t = g.input.touch(0);
    // On release the position is not read again, so pressed_up_x and pressed_up_y still hold the
    // last point touched, which tap() uses.
    if (!t.held) {
        self.pressed_up = before;
        return;
    }
    self.pressed_up_x = t.raw_x * g.sW / g.screen_W;
    self.pressed_up_y = t.raw_y * g.sH / g.screen_H;
    // Only the start of a drag has to lie in the view; once caught, the finger may leave it and
    // the list still follows.
    self.pressed_down = !before && in_view(self, self.pressed_up_x, self.pressed_up_y);
    self.pressed = before;
}

void touch_down(controller_scroll& self, double c)
{
    // All the coordinates start at the touch point, so the first step of a drag moves nothing. The
    // old speed is kept for is_tap before the list is stopped.
    self.pressed_timer = self.pressed_timer_max;
    self.pressed_coord = self.pressed_down_coord = self.pressed_coord_previous = c;
    self.scroll_speed_previous = self.scroll_speed;
    self.scroll_speed = 0;
}

// While the finger rests for a whole window, the fling's reference comes along with it.
void hold(controller_scroll& self, double c)
{
    Game& g = self.game();
    // Notes whether the list took the lock itself, so that lift does not free a lock some other
    // button holds.
    if (!g.button_pressed)
        self.holds_lock = true;
    g.button_pressed = true;
    // The countdown stops at 1 because lift divides by it.
    self.pressed_timer = std::max(self.pressed_timer - 1, 1);
    // pressed_coord_previous is still last step's position here, so this tests the movement of one
    // step. A finger moving 16 or more a step keeps its old reference and gets a stronger fling.
    if (std::abs(c - self.pressed_coord_previous) < self.pressed_coord_sensitivity &&
        self.pressed_timer == 1) {
        self.pressed_timer = self.pressed_timer_max;
        self.pressed_coord = c;
    }
}

void lift(controller_scroll& self)
{
    self.pressed_up_coord = self.pressed_coord_previous;
    if (self.holds_lock)
        self.game().button_pressed = false;
    self.holds_lock = false;
    // The fling is the distance from the reference, scaled up as the countdown runs down. From 400
    // to 240 with pressed_timer at 4 it is 160 / 64 * 8 / 4 = 5; at 1 it would be 20. It is
    // positive when the finger moved towards lower coordinates, as scroll_coord then grows.
    const double s = (self.pressed_coord - self.pressed_up_coord) / self.scroll_speed_max *
                     self.pressed_timer_max / self.pressed_timer;
    self.scroll_speed = std::clamp(s, -self.scroll_speed_max, self.scroll_speed_max);
}

void place_items(controller_scroll& self)
{
    for (Id id : self.scroll_list) {
        Instance* item = self.world().find(id);
        if (!item)
            continue;
        // Positions are worked out from the start position each time, not added up, so rounding
        // does not build up and the spacing of the row holds.
        if (self.horizontal())
            item->x = item->xstart - self.scroll_coord;
        else
            item->y = item->ystart - self.scroll_coord;
    }
}

bool is_tap(const controller_scroll& self)
{
    // Only travel along the row counts, and only between its two ends: a drag that comes back to
    // where it began still passes.
    return std::abs(self.scroll_speed_previous) < tap_speed &&
           std::abs(self.pressed_up_coord - self.pressed_down_coord) < tap_travel;
}

// A tap selects the card under it, and presses the card that was already selected.
void tap(controller_scroll& self)
{
    button* hit = nullptr;
    for (button* b : buttons_of(self)) {
        if (!sc_point_in_area(b->touch_area(), self.pressed_up_x, self.pressed_up_y))
            continue;
        // sc_button_math skips a list item unless click is set, so this flag is how a card gets
        // its press. Where cards overlap, the last one hit keeps the selection.
        if (b->select)
            b->click = true;
        else
            sc_sound(self.game(), {b->sound_select});
        b->select = true;
        hit = b;
    }
    if (!hit)
        return;
    for (button* b : buttons_of(self))
        if (b != hit)
            b->select = false;
}

// Whether an arrow is held for this list, and no longer held from the screen before.
bool arrow(const Input& in, int key, bool& wait)
{
    const bool held = in.key_held(key);
    wait = wait && held;
    return held && !wait;
}

// A held arrow moves the selection at once, then every `scroll_vk_timer` steps.
void step_keys(controller_scroll& self)
{
    const Input& in = self.game().input;
    const bool left = arrow(in, vk::left, self.left_wait);
    const bool right = arrow(in, vk::right, self.right_wait);
    if (self._scroll_vk_timer == self.scroll_vk_timer && (left || right)) {
        const std::vector<button*> items = buttons_of(self);
        // With nothing selected the count starts from the first card, so right selects the second.
        // With both arrows held the two moves cancel, except at the first card, where left has no
        // effect and right still moves.
        int n = 0;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[static_cast<size_t>(i)]->select) {
                items[static_cast<size_t>(i)]->select = false;
                n = i;
            }
        if (left)
            n = std::max(n - 1, 0);
        if (right)
            n = std::min(n + 1, static_cast<int>(items.size()) - 1);
        // For an empty row the right arrow makes n -1, so the index must not be used.
        if (!items.empty())
            items[static_cast<size_t>(n)]->select = true;
        sc_scroll_select_to(self);
        self._scroll_vk_timer = 0;
    }
    self._scroll_vk_timer = std::min(self._scroll_vk_timer + 1, self.scroll_vk_timer);
}

} // namespace

void controller_scroll::on_create()
{
    bar_w = game().sW / 4.0;
}

void controller_scroll::on_step()
{
    if (active)
        sc_scroll_math(*this);
}

// The items go with their list; those a clear of their own code took already are passed by.
void controller_scroll::on_destroy()
{
    for (Id id : scroll_list)
        world().destroy(id);
    scroll_list.clear();
}

// The position bar, bright while the list is dragged or moving and faint at rest, shown only
// for a row longer than the screen.
void controller_scroll::on_draw_gui_end()
{
    if (!active)
        return;
    const bool moving = pressed || std::abs(scroll_speed) > 1;
    bar_alpha = moving ? 1 : std::max(bar_alpha - bar_alpha_add, bar_alpha_min);
    const Game& g = game();
    const double screen = horizontal() ? g.sW : g.sH;
    // Past this test the row is longer than the screen, so with margins of zero or more the
    // divisor below is positive.
    if (scroll_size <= screen)
        return;
    const double thumb = bar_w / 4;
    // On a screen of 1280 the bar is 320 wide from 480 and the thumb 80; at offset 150 of 300 the
    // thumb starts at 480 + 240 / 2 = 600, the middle of the bar.
    const double start =
        (screen - bar_w) / 2 + (bar_w - thumb) * scroll_coord / (scroll_size - scroll_c_end);
    const double line = horizontal() ? scroll_vy + bar_dy : scroll_vx + scroll_vw + bar_dx;
    Draw& d = world().draw;
    const auto band = [&](double from, double length, double alpha) {
        if (horizontal())
            d.rect_colors(from, line - bar_h / 2, from + length, line + bar_h / 2, c_white, c_white,
                          c_white, c_white, alpha);
        else
            d.rect_colors(line - bar_h / 2, from, line + bar_h / 2, from + length, c_white, c_white,
                          c_white, c_white, alpha);
    };
    band((screen - bar_w) / 2, bar_w, bar_alpha / 4);
    band(start, thumb, bar_alpha);
}

void sc_scroll_set(controller_scroll& self, int direction, double lead, double trail, double vx,
                   double vw, double vy, double vh)
{
    const Game& g = self.game();
    self.scroll_list.clear();
    self.scroll_coord = 0;
    self.scroll_size = 0;
    self.scroll_type = direction;
    self.scroll_c_begin = lead;
    // The room between the two margins; the row's length less this is the farthest offset.
    self.scroll_c_end = (self.horizontal() ? g.sW : g.sH) - trail - lead;
    self.scroll_vx = vx;
    self.scroll_vw = vw;
    self.scroll_vy = vy;
    self.scroll_vh = vh;
    self.scroll_speed = 0;
    self.scroll_speed_max = 64;
    self.scroll_speed_brake = 0.96;
    self.pressed_timer_max = 8;
    self.pressed_coord_sensitivity = 16;
    self.pressed = self.pressed_down = self.pressed_up = false;
    // The repeat count starts full, so the first arrow press acts without a wait.
    self.scroll_vk_timer = self._scroll_vk_timer = 10;
}

ScrollPlace sc_scroll_place(const controller_scroll& self, double length)
{
    // Reads the length of the row so far, so it must be called before the item is appended, with
    // the same length. With a lead of 40 and cards of 300, the first centre is 190 and the second
    // 490.
    const double centre = self.scroll_c_begin + self.scroll_size + length / 2;
    if (self.horizontal())
        return {centre, self.scroll_vy + self.scroll_vh / 2};
    return {self.scroll_vx + self.scroll_vw / 2, centre};
}

void sc_scroll_append(controller_scroll& self, Instance& item, double length)
{
    if (item.is<button>())
        item.as<button>().scroll = self.id();
    // Items stay off until sc_scroll_switch turns the whole list on.
    switch_item(item, false);
    self.scroll_list.push_back(item.id());
    self.scroll_size += length;
}

void sc_scroll_select(Game& g, int code, std::string_view name)
{
    for (controller_scroll* list : g.all<controller_scroll>()) {
        if (list->ui_type != code)
            continue;
        // A name that matches no card clears the selection, and the offset is then only brought
        // within its limits.
        for (button* b : buttons_of(*list))
            b->select = b->name_id == name;
        sc_scroll_select_to(*list);
    }
}

void sc_scroll_select_to(controller_scroll& self)
{
    for (button* b : buttons_of(self)) {
        if (!b->select)
            continue;
        const double start = along(self, b->xstart, b->ystart);
        // Puts the card at the middle of the view: a card starting at 790 in a view centred on 640
        // needs an offset of 150. The limits below may leave cards near the ends off centre.
        self.scroll_coord = start - (view_start(self) + view_length(self) / 2);
        break;
    }
    self.scroll_coord = std::max(self.scroll_coord, 0.0);
    self.scroll_coord = std::min(self.scroll_coord, self.scroll_size - self.scroll_c_end);
}

// The order matters: lift frees the lock and sets the speed before the glide moves the row, and
// the items are placed before tap tests their touch areas. An offset changed by the arrow keys
// shows on the next step.
void sc_scroll_math(controller_scroll& self)
{
    const bool before = self.pressed;
    self.pressed = self.pressed_down = self.pressed_up = false;
    read_touch(self, before);
    if (self.pressed_up)
        self.pressed = false;
    if (self.pressed_down)
        self.pressed = true;
    const double c = along(self, self.pressed_up_x, self.pressed_up_y);
    if (self.pressed_down)
        touch_down(self, c);
    if (self.pressed)
        hold(self, c);
    if (self.pressed_up)
        lift(self);
    if (self.pressed) {
        self.scroll_coord += self.pressed_coord_previous - c;
        self.pressed_coord_previous = c;
    }
    // A fling of 5 moves 4.8, then 4.608 and so on, about 120 in all unless an end stops it.
    // During a drag the speed is zero, so the finger alone moves the row.
    self.scroll_speed *= self.scroll_speed_brake;
    self.scroll_coord += self.scroll_speed;
    clamp_offset(self);
    place_items(self);
    if (self.pressed_up && is_tap(self))
        tap(self);
    step_keys(self);
}

void sc_scroll_switch(controller_scroll& self, bool on)
{
    // Only a real switch from off to on notes the held arrows; a repeated call must not block an
    // arrow already in use.
    if (on && !self.active) {
        const Input& in = self.game().input;
        self.left_wait = in.key_held(vk::left);
        self.right_wait = in.key_held(vk::right);
    }
    self.active = on;
    for (Id id : self.scroll_list)
        if (Instance* item = self.world().find(id))
            switch_item(*item, on);
    if (on)
        return;
    // The offset and the selection are left alone, so the list comes back where it was, but
    // without a drag or glide under way.
    self.pressed = self.pressed_down = self.pressed_up = false;
    self.holds_lock = false;
    self.scroll_speed = 0;
}

} // namespace qx3
