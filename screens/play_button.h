#pragma once
// The play button of the stage screen and of the challenge list: behind a fade it starts the
// chosen stage at its saved level, or the selected challenge; while that is locked a press
// only shakes the lock.

#include "core/codes.h"
#include "ui/button.h"

namespace qx3 {

// The play button's frame timer that reads what it would start: on the stage screen the
// chosen stage's saved level (into the game's `level`) and lock, on the list the selected
// card's lock.
inline constexpr int timer_play_read = 2;

class b_play : public button {
public:
    QX3_KIND(b_play, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui_begin() override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // The game mode it starts: stage mode, or the selected challenge's type.
    int mode = mode_stage;
    // Steps left of the lock's shake.
    int anim_timer = 0;
    int anim_timer_def = 20;
    double anim_add = 6;
};

} // namespace qx3
