#include "ui/button.h"

#include "core/game.h"
#include "presentation/sound.h"
#include "ui/path_button.h"
#include "ui/press_input.h"

namespace qx3 {

namespace {

// The press began: a single-touch button holds the lock through its delay, and the button
// answers with its sound and its bounce, or with the lock sound when it is locked.
void button_press(button& self)
{
    Game& g = self.game();
    if (self.button_timer != 0) {
        g.button_pressed = true;
        self.timer[timer_button_press] = self.button_timer;
    }
    sc_sound(self.game(), {self.locked ? self.sound_lock : self.sound});
    if (self.locked || self.path_speed == 0)
        return;
    self.y = self.ystart;
    self.bounce.start(self, path_button(), self.path_speed, true);
}

} // namespace

void sc_button_math(button& self)
{
    Game& g = self.game();
    if (self.single_touch() && g.button_pressed)
        return;
    const bool before = self.pressed;
    self.pressed = self.pressed_down = self.pressed_up = false;
    if (self.scroll != none && !self.click)
        return;
    self.pressed = sc_touch_in_area(g, self.multi_touch, self.touch_area());
    if (self.click) {
        self.click = false;
        self.pressed = true;
    }
    if (self.key != none && self.key_wait)
        self.key_wait = g.input.key_held(self.key);
    else if (!self.pressed && self.key != none)
        self.pressed = g.input.key_held(self.key);
    self.pressed_down = self.pressed && !before;
    self.pressed_up = before && !self.pressed;
    if (self.pressed_down)
        button_press(self);
}

void sc_button_switch(button& self, bool on)
{
    if (on == self.active)
        return;
    self.active = on;
    self.pressed = self.pressed_down = self.pressed_up = false;
    self.key_wait = on && self.key != none && self.game().input.key_held(self.key);
}

void button::on_create()
{
    Game& g = game();
    button_timer = g.button_timer;
    mask = g.sprites.find("s_mask_48");
    frame_speed = 0;
}

void button::on_step()
{
    if (active)
        sc_button_math(*this);
}

// The bounce only dips the button; a list item's place along its row stays its list's, so a
// card pressed and then dragged away goes with the row.
void button::on_end_step()
{
    const double along_row = x;
    bounce.advance(*this);
    if (scroll != none)
        x = along_row;
}

void button::on_timer(int n)
{
    if (n == timer_button_press && single_touch())
        game().button_pressed = false;
}

// A button gone in its press delay, destroyed or left behind with its room, gives the lock
// back; the lock held by anyone else stays.
void button::on_clean_up()
{
    if (single_touch() && timer[timer_button_press] > 0)
        game().button_pressed = false;
}

void button::on_draw_gui()
{
    if (active)
        world().draw.sprite(sprite, frame, x, y, xscale, yscale, angle, tint, alpha);
}

// With the mask switch on, every button on the screen shows where it can be touched.
void button::on_draw_gui_end()
{
    if (!active || !game().ds_setting.button_mask)
        return;
    const Box a = touch_area();
    world().draw.rect_colors(a.left, a.top, a.right, a.bottom, 0, 0, 0, 0, 0.25);
}

} // namespace qx3
