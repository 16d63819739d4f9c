#pragma once
// The prize wheel of the money screen and its spin button: a watched video spins the wheel,
// which speeds up, brakes so as to stop with its prize pointing at the button, and pays it.

#include "core/cost_table.h"
#include "screens/video_button.h"
#include "ui/sticker.h"

#include <vector>

namespace qx3 {

// The row a draw from 0 to 100 wins: the last whose chance value reaches the draw from the
// top (a draw of at least 100 minus the chance value); row 0 takes every draw.
int sc_reel_prize(const std::vector<CostTable::ReelRow>& rows, int draw);

// One watched video, one spin. Hidden from its request until the wheel pays; a video closed
// without its reward leaves it hidden until the money screen is built again.
class b_spin : public b_video {
public:
    QX3_KIND(b_spin, b_video)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void on_draw_gui_end() override;
    void describe(ValueMap& fields) const override;

    bool spin = false;

protected:
    bool may_ask() const override { return !locked && !spin; }
    void on_asked() override { spin = true; }
    bool wants_reward() const override;
    void on_reward() override;
};

// The wheel turns by `_angle`; the built-in `angle` holds the rotation the current spin stops
// at. A hidden wheel stands still, so a spin left before it rests is never paid.
class st_ui_reel : public sticker {
public:
    QX3_KIND(st_ui_reel, sticker)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // Starts a spin for the prize this draw wins; frame timer 0 draws one at random.
    void start(int draw);

    std::vector<CostTable::ReelRow> reel_list;
    int cost = none, cost_type = none;
    bool spin = false;
    bool brake = false;
    int accel_timer = 60;
    int brake_timer = 30;
    int reward_timer = 30;
    double _speed = 0;
    double speed_max = 15;
    double speed_add = 0.25;
    double _angle = 330;
    double brake_add = 0;
    double scale_start = 0.6;
    double scale_spin = 0.9;
    double _scale = 0.6;
    double scale_add = 0.005;

private:
    void turn();
    void pay();
};

} // namespace qx3
