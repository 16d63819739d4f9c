#pragma once
// The mode choice's two cards, stage and challenges. Each time the mode choice is shown they
// zoom in from far away, the challenges card first, and show their label once in place.

#include "ui/button.h"

#include <string>

namespace qx3 {

class b_mode_stage : public button {
public:
    QX3_KIND(b_mode_stage, button)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw_gui() override;
    void describe(ValueMap& fields) const override;

    // Hides the card until its zoom starts `scale_timer` steps from now.
    void zoom_start();

    double scale_s = 8;
    double scale_f = 0.9;
    double scale_add = 0.88;
    double scale = 8;
    bool scale_active = false;
    int scale_timer = 18;
    int scale_alarm = 2;
    std::string scale_sound = "snd_swing_1";
    std::string label = "stage";

protected:
    // What the card opens once its fade has made the screen black.
    virtual void open();

private:
    bool was_active_ = false;
};

class b_mode_challenge : public b_mode_stage {
public:
    QX3_KIND(b_mode_challenge, b_mode_stage)
    void on_create() override;

protected:
    void open() override;
};

} // namespace qx3
