#pragma once
// The desktop's stand-in for a shown ad: a dark cover over the whole window, marked as a
// placeholder, that stays a few seconds through room changes and then posts the answer the
// real network would.

#include "engine/instance.h"

namespace qx3 {

inline constexpr int desktop_ad_steps = 180;

class desktop_ad_cover : public Instance {
public:
    QX3_KIND(desktop_ad_cover, Instance)
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_draw_gui_end() override;
    void describe(ValueMap& fields) const override;

    // Set for a rewarded video, whose end is answered with the reward.
    bool rewarded = false;
};

} // namespace qx3
