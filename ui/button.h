#pragma once
// The button base: every pressable screen element (menu buttons, list items, touch controls,
// the weapon chooser's controls). Its press logic turns touches and a key into three flags
// and, for a single-touch button, takes the press lock and arms its delayed action.

#include "engine/instance.h"
#include "engine/path.h"

#include <string>

namespace qx3 {

// The button's frame timer of its press delay: when it fires the press lock is free again
// and the button does what it does.
inline constexpr int timer_button_press = 0;

class button : public Instance {
public:
    QX3_KIND(button, Instance)

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_draw_gui_end() override;

    // A single-touch button reads touch 0 alone and obeys the press lock.
    bool single_touch() const { return multi_touch == 1; }
    // The touch area in screen space: the mask times the image scale, around the button.
    Box touch_area() const { return box(); }

    int ui_type = 0;
    bool active = false;
    bool pressed = false;
    bool pressed_down = false;
    bool pressed_up = false;
    int key = none;
    // Its key was held when its screen was shown: that press began elsewhere, so the key is
    // not read until it has been let go.
    bool key_wait = false;
    int multi_touch = 1;
    int button_timer = 15;
    bool locked = false;
    std::string sound = "snd_click_1";
    std::string sound_lock = "snd_click_3_lock";
    std::string sound_select = "snd_click_4_select";
    double path_speed = 2;
    Id scroll = none;
    bool select = false;
    bool click = false;
    bool check = false;
    std::string name_id;
    // The press bounce along `path_button`.
    PathRun bounce;
};

// The press logic, run as the button every step while it is active.
void sc_button_math(button& self);
// Switches the button on or off with its screen. A press only counts when it starts while
// its screen is shown: switched off, it lets go of its press; switched on, it waits for its
// key to be let go when that is held.
void sc_button_switch(button& self, bool on);

} // namespace qx3
