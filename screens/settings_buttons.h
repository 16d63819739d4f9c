#pragma once
// The buttons of the settings Part that other screens place: the main menu's settings and
// statistics buttons, and the story's skip button.

#include "ui/button.h"

namespace qx3 {

// Stand-in: the settings button; today a press keeps the screen.
class b_settings : public button {
public:
    QX3_KIND(b_settings, button)
    void on_create() override;
};

// Stand-in: the statistics button; today a press keeps the screen.
class b_stats : public button {
public:
    QX3_KIND(b_stats, button)
    void on_create() override;
};

// Ends the story at once: the intro starts one step after it acts.
class b_skip : public button {
public:
    QX3_KIND(b_skip, button)
    void on_create() override;
    void on_timer(int n) override;
};

} // namespace qx3
