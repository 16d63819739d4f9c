#pragma once
// The arrow pair of every screen that steps through a row of choices. A held arrow acts
// again and again, faster each time, down to a quarter of the press delay.

#include "ui/button.h"
#include "world/anim_records.h"

namespace qx3 {

// The arrow's frame timer of its next repeat while it is held.
inline constexpr int timer_arrow_repeat = 1;

class b_left : public button {
public:
    QX3_KIND(b_left, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // The wait before the next repeat; the press delay while the arrow is not held.
    int _button_timer = 15;
    AnimSelect ds_anim_select;

protected:
    // One step back (-1) or on (+1).
    virtual int direction() const { return -1; }

private:
    void act();
};

class b_right : public b_left {
public:
    QX3_KIND(b_right, b_left)
    void on_create() override;

protected:
    int direction() const override { return 1; }
};

} // namespace qx3
