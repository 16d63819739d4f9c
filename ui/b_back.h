#pragma once
// The back button: returns, behind a fade, to the screen it was given, which shows as it was
// left; it takes its tint from its own screen's pattern backdrop.

#include "ui/button.h"

namespace qx3 {

class b_back : public button {
public:
    QX3_KIND(b_back, button)

    void on_create() override;
    void on_timer(int n) override;
    void on_draw_gui() override;

    int ui_return = 0;
    // False keeps the tint its screen gives it instead of the backdrop's colour.
    bool backdrop_tinted = true;
};

} // namespace qx3
