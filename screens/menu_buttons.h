#pragma once
// The main menu's own buttons: play, the intro's story and the credits.

#include "ui/button.h"

namespace qx3 {

// The button's frame timer that runs once its fade has made the screen black.
inline constexpr int timer_button_black = 1;

// Play: behind a fade, the mode choice.
class b_mode : public button {
public:
    QX3_KIND(b_mode, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The intro: behind a fade, the story, built anew, which then starts the intro.
class b_intro_mode : public button {
public:
    QX3_KIND(b_intro_mode, button)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
};

// The credits, built anew and shown at once.
class b_credits : public button {
public:
    QX3_KIND(b_credits, button)
    void on_create() override;
    void on_timer(int n) override;
};

} // namespace qx3
